/*
 * Supplies the text of the general help: a title and the paragraphs in reading order, as plain
 * strings without markup. The two functions keep no state and build their result anew at each
 * call, so a caller may change what it receives. How the text is laid out is left to the caller.
 * Apart from the first-access password, which is filled in from the install settings, the wording
 * is fixed and in Italian.
 */
#include "shell/general_help.h"

#include "install_settings.h"

// Kept apart from the paragraphs so that the caller can give the title a style of its own without
// having to recognise it in the list.
QString generalHelpTitle() {
    return QStringLiteral("Uno sguardo ad Corvinaro.");
}

// Returns one string per paragraph, and the order of the entries is the order of reading: purpose,
// customers, operators and agents, warehouse, schedule, sales register, profit statement, revenue
// chart, then access and general use. The comments between the groups are for the source only; the
// list carries no headings or section marks, so a caller cannot tell from it where a subject
// begins. The text names buttons, required fields and limits, such as three attached files per
// card, which nothing here ties to the code that applies them: a change there needs a change of
// wording here.
QStringList generalHelpParagraphs() {
    // Each paragraph is one QStringLiteral made of adjacent pieces that the compiler joins with
    // nothing in between, so a piece broken between two words must keep its closing space: "i "
    // followed by "prodotti" gives "i prodotti", and without the space it would read "iprodotti".
    // Only the paragraph on access passes through arg(), which puts CORVINARO_FIRST_PASSWORD in
    // place of %1; that macro must be a string literal, as QStringLiteral takes nothing else. A %1
    // written in another paragraph would stay in the text as it is.
    return {
        // What the program is for.
        QStringLiteral("Corvinaro è un programma pensato per le aziende e le attività commerciali e di "
                       "servizi che desiderano tenere in ordine, con un unico strumento semplice da usare, "
                       "tutto ciò che riguarda il lavoro di ogni giorno: i clienti, i collaboratori, i "
                       "prodotti e i servizi offerti, le vendite concluse, gli appuntamenti e i pagamenti da "
                       "ricordare. Tutti i dati restano nella cartella del programma, sul proprio computer, "
                       "senza bisogno di collegamenti a Internet o di servizi esterni."),
        QStringLiteral("Il programma è composto da sei applicazioni, che si aprono dalla finestra principale "
                       "con un clic sulla rispettiva immagine: Anagrafica Clienti, Operatori e Agenti, "
                       "Magazzino Prodotti e Servizi, Scadenzario e Appuntamenti, Registro vendite con il "
                       "Riepilogo profitti e, infine, Statistiche delle entrate mensili. Ogni applicazione "
                       "dispone di una propria guida, che si apre con il pulsante Guida della sua finestra; "
                       "chiudendo un'applicazione si torna sempre alla finestra principale."),

        // Customer registry.
        QStringLiteral(
            "L'Anagrafica Clienti è una vera e propria rubrica elettronica: per ogni persona o "
            "azienda con cui si hanno rapporti commerciali o di servizio conserva una scheda con "
            "cognome e nome, data e comune di nascita, indirizzo di residenza, recapito "
            "preferenziale, numeri di telefono e di fax, indirizzo e-mail, codice fiscale, partita "
            "IVA, IBAN, carta di credito, estremi del documento, occupazione, stato civile, titoli "
            "e qualifiche, prodotti o servizi di interesse, zona di appartenenza, modalità di "
            "pagamento e note."),
        QStringLiteral(
            "Per inserire un nuovo cliente si fa clic sul pulsante Nuovo, si compilano i campi "
            "della scheda e si preme Salva. Il cognome e nome e il codice fiscale sono "
            "obbligatori: senza di essi la scheda non viene salvata. Per modificare una scheda già "
            "in archivio basta richiamarla con le frecce di scorrimento o con la ricerca, cambiare "
            "i dati e premere di nuovo Salva. Le modifiche non salvate vanno perdute quando si "
            "passa a un'altra scheda o si chiude la finestra."),
        QStringLiteral(
            "Quando si propone un nuovo acquisto a un cliente, la vendita si registra direttamente "
            "dalla sua scheda: il pulsante Nuova vendita apre la registrazione rapida con i dati "
            "del cliente già compilati, e resta soltanto da indicare l'articolo, la descrizione e "
            "l'importo. La vendita viene aggiunta al registro dell'anno indicato nella finestra, "
            "che è quello in corso se non lo si cambia."),
        QStringLiteral("Il pulsante Riepilogo vendite mostra tutte le vendite concluse con il cliente "
                       "nell'anno scelto, con il loro totale: uno sguardo immediato su quanto il cliente ha "
                       "acquistato e su quando lo ha fatto."),
        QStringLiteral("Una nuova vendita può anche essere registrata dal Registro vendite, che offre la "
                       "scheda completa con tutti i dettagli. In quel caso i dati del cliente si importano "
                       "dall'anagrafica con un clic, senza doverli riscrivere, e l'articolo venduto si "
                       "importa dal magazzino aggiornandone la giacenza."),
        QStringLiteral("Se con un cliente restano questioni in sospeso, come un preventivo da inviare o una "
                       "telefonata da restituire, è possibile annotarle nell'apposito campo e segnare la "
                       "scheda come da ricontattare. Il riepilogo dei clienti da ricontattare elenca tutte "
                       "queste schede, così che nessuna richiesta venga dimenticata, e con un doppio clic su "
                       "una riga si torna alla scheda del cliente."),
        QStringLiteral(
            "Il pulsante Apri cartella permette di gestire una cartella abbinata al cliente "
            "corrente, creata dal programma, in cui conservare contratti, preventivi, fotografie e "
            "qualsiasi altro documento che lo riguardi. La cartella si apre con un clic e vi si "
            "possono copiare nuovi file in ogni momento."),
        QStringLiteral("Per trovare le schede dei clienti in archivio si possono usare uno o più filtri di "
                       "ricerca contemporaneamente, ad esempio il cognome, il comune di residenza e la zona "
                       "di appartenenza. Basta scrivere anche soltanto una parte del testo cercato, senza "
                       "badare alle maiuscole. L'elenco dei risultati può essere stampato, e con un doppio "
                       "clic su una riga la scheda scelta viene caricata nell'anagrafica."),
        QStringLiteral("La funzione Allega file consente di abbinare alla scheda di ciascun cliente fino a "
                       "tre file di qualsiasi genere, ognuno con una breve descrizione. I file si aprono in "
                       "seguito direttamente dalla scheda, con il programma che il computer associa a quel "
                       "tipo di documento."),
        QStringLiteral("Appositi pulsanti consentono di controllare la validità del codice fiscale, del "
                       "numero della carta di credito, dell'IBAN bancario e del numero di partita IVA, così "
                       "da scoprire subito un errore di battitura. Quando la partita IVA è valida, il "
                       "controllo indica anche l'ufficio provinciale che l'ha rilasciata."),
        QStringLiteral(
            "Il pulsante della posta elettronica prepara un nuovo messaggio indirizzato al cliente "
            "con il programma di posta del computer: non resta che scrivere il testo e inviarlo."),
        QStringLiteral(
            "Anche un appuntamento può essere fissato nel momento stesso in cui si telefona al "
            "cliente: il pulsante Nuovo appuntamento apre la registrazione rapida dello "
            "scadenzario con i dati del cliente già inseriti, e basta indicare la data, l'ora e il "
            "motivo dell'incontro."),
        QStringLiteral(
            "La scheda di ogni cliente può essere visualizzata in anteprima, stampata su carta o "
            "salvata in un file PDF, pronto da conservare o da inviare per posta elettronica; dopo "
            "il salvataggio il programma propone di aprire subito il documento."),
        QStringLiteral("L'intero archivio dei clienti può infine essere esportato in un foglio di lavoro di "
                       "Microsoft Excel, che si apre con qualsiasi programma in grado di leggere i file in "
                       "formato .XLS, come LibreOffice o Microsoft Office: è utile per elaborazioni, stampe "
                       "personalizzate e invii di corrispondenza."),

        // Operators and agents.
        QStringLiteral(
            "L'applicazione Operatori e Agenti è dedicata alle persone che lavorano per l'azienda: "
            "dipendenti, collaboratori, operatori telefonici e agenti di zona. I loro nomi si "
            "possono poi importare nelle schede dello scadenzario, per indicare chi ha fissato un "
            "appuntamento e chi se ne occupa."),
        QStringLiteral("Ogni scheda raccoglie i dati anagrafici e fiscali della persona, l'indirizzo, i "
                       "recapiti telefonici, l'indirizzo e-mail, la mansione, i dati bancari e le note, "
                       "insieme alle informazioni sul suo rapporto di lavoro."),
        QStringLiteral("Per ciascuna persona si registrano la data di decorrenza e quella di scadenza del "
                       "contratto, con i giorni di preavviso desiderati. Quando un contratto è scaduto o sta "
                       "per scadere, sulla finestra compare un punto esclamativo: un clic su di esso apre il "
                       "riepilogo dei contratti da rinnovare."),
        QStringLiteral("Come per i clienti, anche a ogni scheda di operatore o agente si possono allegare "
                       "fino a tre file, ciascuno con la propria descrizione, ad esempio il contratto "
                       "firmato, un documento d'identità o il curriculum, che si aprono poi direttamente "
                       "dalla scheda."),
        QStringLiteral("Per inserire una nuova scheda si fa clic su Nuovo, si compilano i campi e si preme "
                       "Salva. Alcuni dati sono obbligatori: cognome, nome, date di decorrenza e di scadenza "
                       "e giorni di preavviso; il programma segnala quelli mancanti o le date non valide. Le "
                       "schede già registrate si richiamano con la ricerca o con le frecce di scorrimento."),
        QStringLiteral("Anche qui sono disponibili i pulsanti di controllo del codice fiscale, della partita "
                       "IVA, del numero di carta e dell'IBAN, oltre al pulsante che prepara un messaggio di "
                       "posta elettronica per la persona."),
        QStringLiteral("La ricerca degli operatori e degli agenti funziona come quella dei clienti: si "
                       "compilano uno o più filtri, anche con una parte soltanto del testo, e si ottiene "
                       "l'elenco delle schede corrispondenti, che può essere stampato; un doppio clic carica "
                       "la scheda scelta."),
        QStringLiteral("L'intero archivio può essere esportato in un foglio di lavoro di Microsoft Excel, e "
                       "ogni singola scheda può essere stampata o visualizzata in anteprima di stampa, ad "
                       "esempio per consegnarne una copia alla persona interessata."),

        // Warehouse of products and services.
        QStringLiteral("Il Magazzino Prodotti e Servizi è il catalogo di tutto ciò che l'azienda vende: "
                       "articoli, ma anche servizi come manutenzioni programmate e riparazioni. Tenere "
                       "aggiornato il magazzino semplifica la compilazione delle schede di vendita, grazie "
                       "all'importazione degli articoli, e permette di conoscere in ogni momento i materiali "
                       "in esaurimento e il valore delle giacenze."),
        QStringLiteral(
            "Per inserire un nuovo articolo si fa clic su Nuovo, si compilano i campi e si preme "
            "Salva; il codice articolo è obbligatorio, perché identifica l'articolo in tutto il "
            "programma. Il pulsante Duplica crea una nuova scheda partendo da quella visualizzata: "
            "è comodo quando un nuovo articolo ha molto in comune con uno già salvato. Per "
            "aggiornare una scheda la si richiama con la ricerca o con le frecce, si modificano i "
            "dati e si salva di nuovo."),
        QStringLiteral("La scheda cataloga il codice, la tipologia, la marca e il modello, la descrizione, "
                       "gli accessori, la collocazione in magazzino, il fornitore con il suo referente, la "
                       "data e il documento di acquisto; altre informazioni tecniche si aggiungono nella "
                       "finestra dei dati aggiuntivi."),
        QStringLiteral("Il campo della giacenza indica quante unità sono disponibili. I pulsanti più e meno "
                       "aggiungono o tolgono la quantità indicata, per registrare un carico o uno scarico; "
                       "inoltre, quando si compila una scheda di vendita e vi si importa l'articolo, la "
                       "giacenza può essere diminuita automaticamente della quantità venduta."),
        QStringLiteral("Il pulsante Calcola ricava il prezzo comprensivo di IVA dal prezzo netto, mentre "
                       "Scorpora fa il contrario e ricava il prezzo netto da quello con l'IVA. Il pulsante "
                       "Calcola valore moltiplica il costo per la giacenza e restituisce il valore delle "
                       "unità presenti in magazzino."),
        QStringLiteral("Per ogni articolo si può fissare una soglia minima di giacenza: quando le unità "
                       "disponibili scendono sotto quella soglia, l'articolo compare nel riepilogo dei "
                       "materiali in esaurimento, che ricorda che cosa riordinare."),
        QStringLiteral("Il campo delle note accoglie qualsiasi annotazione sull'articolo, come le condizioni "
                       "di fornitura o le caratteristiche da ricordare, ed è anche un prezioso aiuto nella "
                       "ricerca."),
        QStringLiteral(
            "La ricerca nel magazzino trova gli articoli usando uno o più campi "
            "contemporaneamente, anche scrivendo soltanto una parte del testo; l'elenco dei "
            "risultati può essere stampato, e con un doppio clic la scheda scelta viene caricata."),
        QStringLiteral("Con il pulsante della ricerca sul web il programma apre il browser e cerca in "
                       "Internet le parole della marca e del modello dell'articolo, per consultare in un "
                       "attimo schede tecniche, prezzi e disponibilità."),
        QStringLiteral(
            "A ogni articolo si possono allegare fino a tre file, ciascuno con una descrizione: "
            "fotografie, schede tecniche o, ad esempio, un documento che tiene traccia dei carichi "
            "e degli scarichi."),
        QStringLiteral("Ogni scheda può essere stampata oppure salvata come documento PDF, ad esempio per "
                       "inviarla a un cliente come offerta; dopo il salvataggio il programma propone di "
                       "aprire subito il documento."),
        QStringLiteral(
            "L'intero archivio del magazzino si esporta in un foglio di lavoro di Microsoft Excel, "
            "che si apre con i comuni programmi per ufficio: è utile per l'inventario, totale o "
            "parziale, e per confrontare i prezzi."),

        // Schedule of appointments and payments.
        QStringLiteral("Lo Scadenzario e Appuntamenti tiene nota delle scadenze e degli appuntamenti fissati "
                       "con i clienti, ad esempio quelli contattati dagli operatori telefonici, e avvisa "
                       "quando la data si avvicina. Ogni anno ha il proprio archivio, che si apre dalla "
                       "finestra dello scadenzario."),
        QStringLiteral(
            "Nella scheda di una scadenza i dati del cliente si importano dall'Anagrafica Clienti, "
            "e i nomi dell'operatore e dell'agente dall'archivio Operatori e Agenti, con i "
            "pulsanti posti accanto alle rispettive caselle, senza doverli riscrivere."),
        QStringLiteral(
            "Per ogni giorno si possono registrare tutte le scadenze che servono, senza alcun "
            "limite, ciascuna con i propri giorni di preavviso; il programma le presenta sempre in "
            "ordine di data e di ora."),
        QStringLiteral(
            "Per registrare una scadenza si fa clic su Nuovo, si compilano i campi e si preme "
            "Salva. Sono necessari la data e l'ora, i giorni di preavviso, il nome del cliente, il "
            "codice fiscale e il motivo dell'appuntamento; gli altri dati si possono aggiungere "
            "anche in seguito."),
        QStringLiteral(
            "Il pulsante Duplica crea una nuova scadenza uguale a quella visualizzata, con tutti i "
            "dati tranne la data e l'ora: è il modo più rapido per registrare appuntamenti e "
            "pagamenti che si ripetono."),
        QStringLiteral(
            "All'apertura dello scadenzario il programma segnala con un avviso visivo e sonoro le "
            "scadenze imminenti, cioè quelle la cui data rientra nei giorni di preavviso; l'avviso "
            "si chiude con il pulsante OK."),
        QStringLiteral("Il calendario dello scadenzario permette di vedere tutte le scadenze di un giorno "
                       "scelto oppure quelle di un intero mese, in elenchi ordinati per data e ora che si "
                       "possono anche esportare."),
        QStringLiteral("Se un appuntamento deve ancora essere confermato, basta spuntare la casella "
                       "Appuntamento da confermare: l'elenco Da confermare raccoglie tutti gli appuntamenti "
                       "in attesa, così da ricordarsi di contattare le persone interessate."),
        QStringLiteral(
            "Per i pagamenti, ogni scadenza può essere segnata come pagata. L'elenco Da effettuare "
            "mostra i pagamenti non ancora eseguiti, dai quali si può ritrovare e ricaricare la "
            "scheda, mentre l'elenco Effettuati riporta quelli già saldati."),
        QStringLiteral("La ricerca nello scadenzario trova le scadenze dell'anno aperto usando uno o più "
                       "filtri contemporaneamente, come il cliente, l'operatore o il motivo; un doppio clic "
                       "sulla riga carica la scadenza nella scheda."),
        QStringLiteral(
            "Il pulsante Esporta archivio crea un foglio di lavoro di Microsoft Excel con tutte le "
            "scadenze dell'anno, da aprire con qualsiasi programma per ufficio."),

        // Sales register.
        QStringLiteral("Il Registro vendite tiene traccia di ogni vendita effettuata dall'azienda, anno per "
                       "anno, e fornisce i dati per i riepiloghi dei profitti, anche per singolo cliente."),
        QStringLiteral("Per registrare una vendita si sceglie l'anno nel menu del registro e si preme Apri; "
                       "ogni anno ha un archivio separato, che il programma crea quando serve."),
        QStringLiteral(
            "Nella scheda si preme Nuovo, si correggono la data e l'ora se diverse da quelle "
            "attuali e si compilano il codice articolo, la tipologia, la descrizione, l'importo in "
            "euro, le modalità di consegna e di pagamento, il cognome e nome del cliente, il "
            "codice fiscale, la zona, il recapito preferenziale, il cellulare, l'e-mail, le note e "
            "l'operatore o l'agente di zona; poi si preme Salva."),
        QStringLiteral(
            "I dati del cliente si importano dall'anagrafica con la freccia rossa accanto al nome, "
            "e quelli dell'articolo dal magazzino con la freccia accanto al codice articolo; in "
            "quel momento si può scegliere di aggiornare la giacenza dell'articolo venduto."),
        QStringLiteral("Il pulsante Duplica consente di registrare una nuova vendita partendo da una già "
                       "salvata, senza dover ripetere i dati che non cambiano."),
        QStringLiteral(
            "La scheda di vendita si stampa in due copie sullo stesso foglio A4, una per il "
            "cliente e una per l'azienda, ciascuna con lo spazio per la firma del cliente e "
            "dell'operatore o dell'agente; prima di stamparla la si può visualizzare in anteprima."),
        QStringLiteral("Il pulsante della posta elettronica prepara un messaggio che conferma al cliente "
                       "l'acquisto appena registrato."),
        QStringLiteral("Il pulsante Trova cerca le vendite con più filtri contemporaneamente, ad esempio "
                       "tutte le vendite di un operatore in un mese o quelle di una certa tipologia di "
                       "prodotto. I pulsanti G, M e A mostrano i riepiloghi giornaliero, mensile e annuale "
                       "delle vendite, e l'intero registro dell'anno si esporta in un foglio di lavoro di "
                       "Microsoft Excel."),

        // Profit statement.
        QStringLiteral("Il Riepilogo profitti mostra le entrate di un qualsiasi periodo dell'anno, calcolate "
                       "sulle vendite registrate; il riepilogo può essere limitato alle vendite di un "
                       "cliente, indicato dal codice fiscale, e/o a quelle di un articolo, indicato dal "
                       "codice articolo."),
        QStringLiteral(
            "Per ottenerlo si preme Apri nel riquadro Riepilogo profitti del menu del registro, si "
            "indicano l'anno, il codice fiscale del cliente e il codice articolo, se si desidera "
            "filtrare, quindi il giorno e il mese di inizio e di fine del periodo, e si preme il "
            "pulsante Visualizza riepilogo."),
        QStringLiteral("Per ogni vendita del periodo il riepilogo riporta la data e l'ora, il codice "
                       "articolo, l'importo, il cognome e nome del cliente, il codice fiscale e il recapito "
                       "preferenziale; in fondo compare il totale delle entrate."),
        QStringLiteral("Lasciando in bianco i campi del codice fiscale e del codice articolo si ottiene il "
                       "riepilogo di tutte le vendite del periodo, per qualsiasi cliente. Il riepilogo può "
                       "essere stampato."),

        // Revenue chart.
        QStringLiteral("Le Statistiche delle entrate mensili mostrano in un grafico tridimensionale, a barre "
                       "o a torta, le entrate di ciascun mese dell'anno scelto, calcolate sulle vendite "
                       "registrate e arrotondate all'euro."),
        QStringLiteral("Per visualizzare il grafico si scrive l'anno desiderato e si preme il pulsante "
                       "Visualizza."),
        QStringLiteral("Il grafico a barre presenta dodici barre, una per ogni mese; con il pulsante "
                       "Visualizza grafico a torta si passa alla torta, che mostra il peso di ciascun mese "
                       "sul totale, e con Visualizza grafico a barre si torna alle barre."),
        QStringLiteral(
            "Il pulsante Stampa grafico stampa il grafico insieme alle cifre delle entrate mensili."),

        // Access, network, portability, summary.
        QStringLiteral("L'accesso al programma è protetto da una password, che la persona autorizzata può "
                       "cambiare in qualsiasi momento con il pulsante Cambia Password della finestra di "
                       "accesso, indicando la vecchia password e poi due volte la nuova. È consigliabile "
                       "scegliere una password di almeno otto caratteri, difficile da indovinare. Per il "
                       "primo accesso dopo ogni installazione del software si usa la password \"%1\" (senza "
                       "le virgolette), che conviene sostituire subito con una di propria scelta.")
            .arg(QStringLiteral(CORVINARO_FIRST_PASSWORD)),
        QStringLiteral("Corvinaro può essere usato anche in una rete locale: installando il programma in una "
                       "cartella condivisa, più postazioni lavorano sugli stessi archivi. È bene evitare che "
                       "due persone modifichino nello stesso momento la stessa scheda."),
        QStringLiteral("Il programma funziona anche da una chiavetta USB, da portare con sé. Tutti gli "
                       "archivi si trovano nella cartella del programma: per fare una copia di sicurezza "
                       "basta copiare l'intera cartella su un altro disco o su una chiavetta, meglio se con "
                       "regolarità."),
        QStringLiteral("In sintesi, Corvinaro riunisce in un solo programma i clienti, i collaboratori, il "
                       "magazzino, le vendite, gli appuntamenti e i pagamenti dell'azienda, con finestre che "
                       "funzionano tutte allo stesso modo. Per ogni dubbio è disponibile la guida della "
                       "finestra in cui ci si trova, oltre a questa guida in formato PDF. Buon lavoro!"),
    };
}

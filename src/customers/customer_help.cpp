/*
 * Supplies the Italian help text of the customer area as a list with one string per paragraph,
 * leaving title, layout and display to the caller. The text moves from what the card holds,
 * through entering and changing records, sales, call-backs, the customer's folder, searching,
 * attachments and number checks, to appointments, printing and export. It is fixed text that reads
 * nothing from the program, so a renamed button or a changed rule on the card has to be carried
 * over here by hand.
 */
#include "customers/customer_help.h"

// Builds a new list on each call, so a caller may change its copy freely. The order of the entries
// is the reading order, and each QStringLiteral is one paragraph: its pieces are joined without a
// separator, so each piece but the last ends in a space. Some statements repeat rules kept
// elsewhere, such as the name and tax code being required to save, or the limit of three attached
// files. Captions quoted here, such as "Nuova vendita" and "Riepilogo vendite", must match those
// on the card, or readers will look for buttons that do not exist.
QStringList customers::customerHelpParagraphs() {
    return {
        QStringLiteral(
            "L'applicazione Anagrafica Clienti memorizza le informazioni relative alle persone con "
            "cui la propria azienda ha bisogno di fissare appuntamenti o comunicare per motivi "
            "commerciali o di servizio. Dalla scheda di ciascun cliente è inoltre possibile "
            "registrare direttamente nuove vendite e nuovi appuntamenti, senza dover aprire il "
            "Registro vendite o lo Scadenzario."),
        QStringLiteral("L'applicazione è, in effetti, una completa rubrica elettronica, che oltre a "
                       "conservare i recapiti di ogni cliente permette di controllare la correttezza della "
                       "partita IVA, del codice fiscale, dell'IBAN e del numero di carta di credito, e di "
                       "inviare una e-mail al cliente con un semplice clic."),
        QStringLiteral(
            "In particolare, nell'anagrafica clienti è possibile annotare il cognome e il nome, la "
            "data e il comune di nascita, il sesso, il recapito preferenziale, l'indirizzo e il "
            "comune di residenza con il CAP, la modalità di pagamento, i numeri di telefono di "
            "casa, dell'ufficio e del cellulare, il fax, l'indirizzo e-mail, il codice fiscale, la "
            "partita IVA, la carta di credito con la sua scadenza, l'IBAN, gli estremi del "
            "documento di riconoscimento, l'occupazione, lo stato civile, i titoli e le "
            "qualifiche, i prodotti o servizi di interesse, la zona di appartenenza, le questioni "
            "in sospeso e le note."),
        QStringLiteral(
            "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare "
            "i campi desiderati e fare clic sul pulsante Salva. Il cognome e nome del cliente e il "
            "codice fiscale sono obbligatori: senza di essi la scheda non viene salvata. Per "
            "modificare una scheda già presente in archivio è sufficiente richiamarla con i "
            "pulsanti di scorrimento o con la funzione Trova, correggere i dati e fare di nuovo "
            "clic su Salva."),
        QStringLiteral("Quando si effettua una telefonata per proporre un nuovo acquisto e il cliente "
                       "accetta, è possibile registrare subito la vendita facendo clic sul pulsante Nuova "
                       "vendita: i dati del cliente vengono riportati automaticamente nella finestra di "
                       "registrazione, dove basta indicare l'articolo, l'importo e le altre informazioni "
                       "della vendita e fare clic su Applica e chiudi."),
        QStringLiteral(
            "Il pulsante Riepilogo vendite mostra l'elenco delle vendite concluse con il cliente "
            "corrente in un anno solare, con il totale degli importi, in modo da conoscere in ogni "
            "momento il valore del rapporto commerciale con il cliente."),
        QStringLiteral("E' importante sottolineare che una nuova vendita può anche essere registrata "
                       "dall'applicazione Registro vendite, che consente inoltre di importare i dati del "
                       "cliente e dell'articolo venduto e di aggiornare automaticamente la giacenza del "
                       "magazzino."),
        QStringLiteral(
            "Se esistono importanti questioni in sospeso con il cliente, è opportuno annotarle nel "
            "campo Questioni in sospeso e spuntare la casella Da ricontattare. Il pulsante "
            "Ricontatta mostra in qualsiasi momento l'elenco di tutti i clienti da ricontattare, "
            "con le rispettive questioni; un doppio clic su una voce dell'elenco richiama la "
            "scheda del cliente."),
        QStringLiteral("Il pulsante Apri cartella permette di gestire una cartella abbinata al cliente "
                       "corrente, nella quale conservare contratti, documenti scansionati e qualsiasi altro "
                       "file che lo riguarda. La cartella viene creata automaticamente nella cartella di "
                       "installazione del programma la prima volta che la si apre, ed è disponibile soltanto "
                       "per le schede già salvate in archivio."),
        QStringLiteral(
            "Per trovare le schede dei clienti in archivio è possibile utilizzare uno o più filtri "
            "di ricerca contemporaneamente. Basta digitare nei campi prescelti una o più parole "
            "consecutive contenute nelle schede da trovare, lasciare in bianco gli altri campi e "
            "fare clic su Cerca: l'elenco dei risultati può essere stampato e un doppio clic su "
            "una voce richiama la scheda corrispondente."),
        QStringLiteral("La funzione Allega file consente di abbinare alla scheda di ciascun cliente fino a "
                       "tre file di qualsiasi genere, ognuno con una breve descrizione. I file non vengono "
                       "copiati: la scheda ne conserva il percorso, e il pulsante Apri li apre con il "
                       "programma associato. Dopo aver scelto i file occorre fare clic su Applica e chiudi e "
                       "poi su Salva."),
        QStringLiteral(
            "Appositi pulsanti consentono di controllare la validità del codice fiscale del "
            "cliente, del numero di carta di credito, dell'IBAN bancario e del numero di partita "
            "IVA. Il controllo della partita IVA indica anche l'ufficio provinciale che l'ha "
            "rilasciata. Il pulsante accanto all'indirizzo e-mail apre un nuovo messaggio di posta "
            "elettronica indirizzato al cliente."),
        QStringLiteral("La registrazione di un appuntamento può essere eseguita nel momento in cui si "
                       "effettua una telefonata. Facendo clic sul pulsante Nuovo appuntamento, i dati del "
                       "cliente vengono riportati nella finestra di registrazione, dove basta indicare la "
                       "data, l'ora, l'agente e gli altri dettagli: l'appuntamento viene salvato nello "
                       "Scadenzario dell'anno scelto."),
        QStringLiteral("La scheda di ogni singolo cliente può essere visualizzata in anteprima, stampata su "
                       "carta o salvata in un file .PDF. Il pulsante Esporta, infine, trasferisce tutte le "
                       "schede in archivio in un foglio di lavoro di Microsoft Excel, che può essere aperto "
                       "con qualsiasi programma in grado di gestire i file in formato .XLS."),
    };
}

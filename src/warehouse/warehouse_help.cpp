/*
 * Holds the Italian help text of the article card and of the warehouse export as two lists of
 * paragraphs. Each function builds its list anew from literals, takes no input and keeps no state.
 * One list entry is one paragraph, with no mark-up or line breaks inside. The matching titles are
 * constants in the header, so a change of subject has to be made in both places.
 */
#include "warehouse/warehouse_help.h"

// The text restates rules that the code applies, so the two have to change together. The code is
// mandatory, as in prepareArticleSave. Adding and subtracting pieces matches stockTotalText, the
// three price and value sums match grossPriceText, stockValueText and netPriceTexts, and the
// low-stock list includes an article whose stock equals the threshold, as in isLowStock. The limit
// of three attached files, each with a description, corresponds to File01 to File03 and Desc01 to
// Desc03 in the record.
QStringList warehouse::articleHelpParagraphs() {
    // Twelve paragraphs in reading order. Neighbouring literals inside one QStringLiteral are
    // joined with nothing between them, so each piece but the last must end with its own blank or
    // two words run together. The commands are quoted by their captions, such as Calcola and
    // Scorpora, which the warnings in article_save.h also quote; a renamed button needs both texts
    // changed.
    return {
        QStringLiteral("L'applicazione Magazzino Prodotti e Servizi memorizza le schede degli articoli "
                       "trattati dalla propria azienda. In archivio possono essere inseriti anche i servizi "
                       "offerti (ad esempio la manutenzione programmata o le riparazioni), così da "
                       "semplificare la compilazione delle schede di vendita tramite l'importazione degli "
                       "articoli. L'applicazione permette inoltre di conoscere in ogni momento i materiali "
                       "in esaurimento e di eseguire un inventario parziale o totale con il valore della "
                       "merce in magazzino."),
        QStringLiteral("Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare "
                       "i campi desiderati e fare clic sul pulsante Salva. Il codice articolo è "
                       "obbligatorio: senza di esso la scheda non viene salvata. Per aggiornare una scheda "
                       "già presente in archivio è sufficiente richiamarla con la funzione Trova o con i "
                       "pulsanti di scorrimento, correggere i dati e fare di nuovo clic su Salva."),
        QStringLiteral("Se si deve registrare un articolo che ha molti dati in comune con uno già presente "
                       "in archivio, conviene richiamare la scheda di quest'ultimo e fare clic sul pulsante "
                       "Duplica: dopo aver apportato le modifiche, un clic su Salva inserisce in archivio "
                       "una nuova scheda, mentre quella di partenza resta invariata."),
        QStringLiteral("Ogni scheda cataloga il codice dell'articolo, la tipologia, la marca e il modello, "
                       "la descrizione, gli accessori, la collocazione in magazzino, il fornitore con il "
                       "suo recapito preferenziale, la data e gli estremi del documento di acquisto e la "
                       "modalità di ordine della merce."),
        QStringLiteral("Il campo Giacenza indica il numero di pezzi disponibili. I pulsanti + e - "
                       "permettono di aggiornarlo aggiungendo o sottraendo una certa quantità. La giacenza "
                       "viene aggiornata anche durante la compilazione di una scheda di vendita, quando vi "
                       "si importa l'articolo venduto."),
        QStringLiteral("Il pulsante Calcola determina il prezzo IVA inclusa in base al prezzo e "
                       "all'aliquota indicata; il pulsante Calcola valore moltiplica il costo per la "
                       "giacenza e restituisce il valore della merce in magazzino; il pulsante Scorpora, "
                       "infine, ricava il prezzo senza IVA a partire dal prezzo IVA inclusa."),
        QStringLiteral("Nel campo Avviso sottoscorta si indica il numero di pezzi rimasti al di sotto del "
                       "quale l'articolo va riordinato. Il pulsante Sottoscorta mostra l'elenco dei "
                       "materiali in esaurimento, cioè degli articoli la cui giacenza è scesa fino a quel "
                       "numero o al di sotto."),
        QStringLiteral("Il campo Note può contenere qualsiasi informazione utile sull'articolo e "
                       "costituisce un valido aiuto nella ricerca delle schede."),
        QStringLiteral("Per trovare le schede in archivio è possibile digitare una o più parole "
                       "consecutive, anche parziali, in uno o più campi di ricerca contemporaneamente e "
                       "fare clic su Cerca. L'elenco dei risultati può essere stampato e un doppio clic su "
                       "una voce richiama la scheda corrispondente."),
        QStringLiteral("Il pulsante Cerca sul Web avvia una ricerca in Internet con le parole indicate nei "
                       "campi Marca e Modello, per trovare rapidamente schede tecniche, prezzi e "
                       "disponibilità dell'articolo corrente."),
        QStringLiteral("La funzione Allega file consente di abbinare a ciascun articolo fino a tre file di "
                       "qualsiasi genere, ognuno con una breve descrizione: ad esempio un documento che "
                       "tiene traccia dei carichi e degli scarichi di magazzino. Dopo aver scelto i file "
                       "occorre fare clic su Applica e chiudi e poi su Salva."),
        QStringLiteral("La scheda di ogni articolo può essere stampata su carta o salvata in un file .PDF. "
                       "Il pulsante Esporta, infine, trasferisce tutte le schede in archivio in un foglio di "
                       "lavoro di Microsoft Excel, che può essere aperto con qualsiasi programma in grado di "
                       "gestire i file in formato .XLS."),
    };
}

// Three paragraphs that follow the user's steps: what the export gives, how to start it from the
// grid, and how to keep the file. The order carries the meaning, since the last one opens by
// referring to the point reached in the one before.
QStringList warehouse::exportHelpParagraphs() {
    // The accented letters are turned into UTF-16 when the program is compiled, so the source has
    // to be read as UTF-8 for them to come out right.
    return {
        QStringLiteral("Il pulsante Esporta archivio consente di esportare tutte le schede del magazzino "
                       "prodotti e servizi in un foglio di lavoro di Microsoft Excel, che potrà essere "
                       "aperto con qualsiasi software in grado di gestire i file in formato .XLS (ad "
                       "esempio, Open Office, Libre Office o Microsoft Office)."),
        QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                       "sull'icona di Excel. Questa operazione crea in tempo reale un file in formato .XLS "
                       "contenente le schede in archivio, che potrà essere aperto immediatamente "
                       "rispondendo affermativamente al messaggio di domanda che appare."),
        QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli "
                       "un nome qualsiasi."),
    };
}

/*
 * Builds the Italian help texts of the schedule as three lists, one string per paragraph and in
 * reading order. The functions keep no state and build a new list at each call, so a caller may
 * change the one it receives. Several sentences describe rules carried out in schedule_rules.cpp,
 * such as the mandatory fields and the order of the views, and have to be changed together with
 * them. The accented letters go through the compiler, so the file must stay in the encoding that
 * the compiler reads.
 */
#include "schedule/schedule_help.h"

// Eleven paragraphs, from the general purpose to the single buttons. Adjacent literals are joined
// with nothing between them, so the blank that separates two words must end one piece or begin the
// next, as after "indicate" in the fifth paragraph; drop it and the words run together. The
// mandatory fields named in the fourth paragraph are those that checkSave refuses when empty: a
// rule added to or removed from its table must be matched here.
QStringList schedule::scheduleHelpParagraphs() {
    return {
        QStringLiteral(
            "L'applicazione Scadenzario e Appuntamenti consente di tenere sotto controllo le scadenze e gli "
            "appuntamenti fissati con i clienti contattati dal call center, e avvisa l'utente quando la data "
            "di una scadenza si avvicina."),
        QStringLiteral(
            "I dati del cliente possono essere importati dall'Anagrafica Clienti, e quelli dell'operatore "
            "telefonico e dell'agente incaricato dall'archivio degli Operatori e Agenti, facendo clic sui "
            "pulsanti posti accanto ai rispettivi campi."),
        QStringLiteral(
            "Per ogni giorno è possibile registrare un numero qualsiasi di scadenze o appuntamenti, che "
            "vengono visualizzati in ordine di data e ora; per ciascuno si può indicare il numero di giorni "
            "di preavviso con cui si desidera essere avvisati."),
        QStringLiteral(
            "Per inserire una nuova scadenza o un nuovo appuntamento, bisogna fare clic sul pulsante Nuovo, "
            "compilare i campi e fare clic sul pulsante Salva. Sono obbligatori la data e l'ora, i giorni di "
            "preavviso, il cognome e nome del cliente, il codice fiscale e la causale della scadenza."),
        QStringLiteral(
            "Per registrare scadenze ripetute, è sufficiente richiamare una scheda già salvata e fare clic "
            "sul pulsante Duplica: vengono conservati tutti i dati tranne la data e l'ora, che vanno "
            "indicate "
            "di nuovo prima di premere Salva."),
        QStringLiteral(
            "All'apertura dell'ambiente Scadenzario e Appuntamenti, la presenza di scadenze imminenti viene "
            "segnalata con un avviso visivo e sonoro; il pulsante OK mostra l'elenco delle scadenze "
            "imminenti, mentre i pulsanti posti in calce al calendario mostrano le scadenze del giorno o del "
            "mese selezionato."),
        QStringLiteral(
            "La casella Appuntamento da confermare permette di annotare gli appuntamenti in attesa di "
            "conferma, che possono essere richiamati in qualsiasi momento con il pulsante Da confermare."),
        QStringLiteral(
            "La casella Pagamento effettuato permette di annotare i pagamenti ricevuti. Il pulsante Da "
            "effettuare mostra l'elenco dei pagamenti non ancora effettuati, scaduti e non: per ritrovare "
            "una "
            "scheda basta cercarla nell'elenco con il pulsante Trova e richiamarla con un doppio clic."),
        QStringLiteral("Il pulsante Effettuati mostra il riepilogo storico dei pagamenti già effettuati."),
        QStringLiteral(
            "Il pulsante Trova consente di cercare le scadenze e gli appuntamenti in archivio utilizzando "
            "uno "
            "o più campi contemporaneamente, ad esempio la data, l'ora, il cliente o l'agente incaricato."),
        QStringLiteral(
            "Il pulsante Esporta archivio crea in tempo reale un foglio di lavoro di Microsoft Excel "
            "contenente tutte le schede dello Scadenzario registrate nell'anno solare aperto."),
    };
}

// Five paragraphs on the lists of items. Where two literals are joined with +, the second begins
// with the blank that parts the words ("Questo" and " significa"). The second paragraph explains
// the rule of isImminent: an item due in 30 days with 30 days of warning is already listed today,
// while one due tomorrow with 0 days is not. The fourth relies on viewSortKey, which orders by
// month, day, hour and minutes whatever the position in the file.
QStringList schedule::viewHelpParagraphs() {
    return {
        QStringLiteral(
            "Per visualizzare l'elenco delle scadenze imminenti è sufficiente fare clic sul pulsante OK "
            "nell'ambiente Scadenzario e Appuntamenti. Tale pulsante diventa attivo solo se sono "
            "presenti scadenze imminenti in archivio."),
        QStringLiteral("Si osservi che la lista delle scadenze imminenti tiene conto del numero di giorni di "
                       "preavviso indicato dall'utente per ciascuna scadenza. Questo") +
            QStringLiteral(
                " significa che tale lista potrebbe visualizzare anche scadenze non proprio prossime se "
                "l'utente ha deciso di essere avvisato con notevole anticipo."),
        QStringLiteral(
            "In calce al calendario sono presenti due pulsanti che consentono di richiamare le scadenze "
            "relative al giorno o al mese selezionato."),
        QStringLiteral(
            "Le scadenze in elenco sono ordinate in base alla data e all'ora e la loro disposizione "
            "cronologica avviene indipendentemente dall'ordine con") +
            QStringLiteral(" cui l'utente le ha archiviate."),
        QStringLiteral(
            "E' possibile esportare la lista delle scadenze in un foglio di Microsoft Excel. A tal fine, "
            "basta fare clic sulla relativa icona e salvare il") +
            QStringLiteral(" file che viene generato in tempo reale."),
    };
}

// Three paragraphs that follow the user's steps: what the export holds, how to create the file,
// how to save it. Their order matters, because the last one opens with "A questo punto" and makes
// sense only after the other two. The .XLS format and the question about opening the file are
// promised here in words alone, so a change to the export does not reach this text by itself.
QStringList schedule::yearExportHelpParagraphs() {
    return {
        QStringLiteral(
            "Il pulsante Esporta archivio consente di esportare tutte le schede dello Scadenzario registrate "
            "in "
            "un anno solare in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi "
            "software in grado di gestire i file in formato .XLS (ad esempio, Open Office, Libre Office o "
            "Microsoft Office)."),
        QStringLiteral(
            "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona "
            "di Excel. Questa operazione crea in tempo reale un file in") +
            QStringLiteral(
                " formato .XLS contenente le schede in archivio, che potrà essere aperto immediatamente "
                "rispondendo affermativamente al messaggio di domanda che appare."),
        QStringLiteral(
            "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
            "qualsiasi."),
    };
}

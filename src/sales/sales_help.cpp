/*
 * Supplies the Italian help paragraphs of the sales register. Short private functions hold the
 * topics that the year menu and the sale card have in common, and the public functions put them in
 * reading order, one list entry per paragraph. The two topics about lists and export carry their
 * own text instead. Nothing is stored between calls: a list is built anew from literals each time.
 */
#include "sales/sales_help.h"

namespace sales {
namespace {

// Opens both the year menu help and the sale card help, so a change here shows in two places.
QString purpose() {
    return QStringLiteral(
        "Il Registro vendite permette di tenere traccia di ogni vendita effettuata dalla propria azienda, "
        "così da ottenere in ogni momento il riepilogo dei profitti percepiti, anche per singolo cliente.");
}

// Names the fields in the same order as salesColumns(), from date and time on, except that it
// treats the last column as operator and/or agent; a field that is added or moved needs the same
// change here. Neighbouring literals are joined without a separator, so a piece has to bring its
// own blank: "correnti, " ends in one before "il codice".
QString howToRegister() {
    return QStringLiteral(
        "Per registrare una vendita, bisogna indicare l'anno solare e fare clic sul pulsante Apri, quindi "
        "fare clic sul pulsante Nuovo e indicare la data e l'ora della vendita, se diverse da quelle "
        "correnti, "
        "il codice dell'articolo, la tipologia, la descrizione, l'importo in euro, le modalità di consegna e "
        "di pagamento, il cognome e nome del cliente, il codice fiscale, la zona di appartenenza, il "
        "recapito "
        "preferenziale, il numero di cellulare, l'indirizzo e-mail, le note e l'operatore e/o l'agente di "
        "zona. Al termine, fare clic sul pulsante Salva.");
}

QString imports() {
    return QStringLiteral(
        "I dati del cliente possono essere importati dall'anagrafica facendo clic sulla freccia rossa "
        "accanto "
        "al cognome e nome; i dati dell'articolo possono essere importati dal magazzino facendo clic sulla "
        "freccia accanto al codice dell'articolo, con la possibilità di aggiornare la giacenza.");
}

// The wording quotes the button caption Duplica, so renaming the button means changing this text
// too. The same holds for E-mail in mail() and Trova in find().
QString duplicate() {
    return QStringLiteral(
        "Il pulsante Duplica consente di registrare una nuova vendita partendo dai dati di una scheda già "
        "salvata in archivio.");
}

QString sheet() {
    return QStringLiteral(
        "La scheda di vendita può essere stampata in due copie su un unico foglio A4, una per la firma del "
        "cliente e una per la firma dell'operatore o dell'agente; prima della stampa è possibile "
        "visualizzarne l'anteprima.");
}

QString mail() {
    return QStringLiteral(
        "Il pulsante E-mail invia al cliente un messaggio di conferma della registrazione dell'acquisto "
        "effettuato.");
}

QString find() {
    return QStringLiteral(
        "Il pulsante Trova consente di cercare le schede in archivio utilizzando più filtri "
        "contemporaneamente, ad esempio tutte le vendite di un operatore o agente in un mese, oppure di una "
        "stessa tipologia di prodotto.");
}

// The letters G, M and A are explained again in salesListHelpParagraphs(); new button letters have
// to be entered in both.
QString lists() {
    return QStringLiteral(
        "I pulsanti contrassegnati dalle lettere G, M e A visualizzano rispettivamente il riepilogo "
        "giornaliero, mensile e annuale delle vendite.");
}

// Kept apart from lists() because the sale card shows it as a paragraph of its own, while the year
// menu joins the two with a blank.
QString exportText() {
    return QStringLiteral(
        "Il Registro vendite dell'anno può essere esportato in un file di Microsoft Excel facendo clic "
        "sull'icona di Excel.");
}

} // namespace

// Gives twelve paragraphs: seven shared topics, the joined list and export text, then four about
// the profit summary, which the other help lists do not contain.
QStringList yearMenuHelpParagraphs() {
    return {
        purpose(),
        howToRegister(),
        imports(),
        duplicate(),
        sheet(),
        mail(),
        find(),
        lists() + QStringLiteral(" ") + exportText(),
        QStringLiteral(
            "Il Riepilogo profitti mostra le entrate di un qualsiasi periodo di tempo, filtrate per "
            "codice fiscale del cliente e/o per codice dell'articolo."),
        QStringLiteral(
            "Per ottenerlo, fare clic sul pulsante Apri nel riquadro Riepilogo profitti, indicare il "
            "codice fiscale, il codice dell'articolo, la data di inizio e di fine del periodo e "
            "fare clic sul pulsante Visualizza riepilogo."),
        QStringLiteral("Il riepilogo elenca, per ogni vendita, la data e l'ora, il codice dell'articolo, "
                       "l'importo, il cognome e nome del cliente, il codice fiscale e il recapito "
                       "preferenziale."),
        QStringLiteral(
            "Lasciando in bianco i filtri vengono inclusi tutti i clienti; il riepilogo può essere "
            "stampato con il pulsante Stampa."),
    };
}

// Gives nine paragraphs, the shared topics one by one in the order the year menu also uses.
QStringList saleCardHelpParagraphs() {
    return {purpose(), howToRegister(), imports(), duplicate(), sheet(),
            mail(),    find(),          lists(),   exportText()};
}

// The middle one of the three paragraphs is put together from literals with +. The blank at a seam
// belongs to the following piece, as in " delle vendite", and would be missed if that piece were
// reworded without it.
QStringList salesListHelpParagraphs() {
    return {
        QStringLiteral("E' possibile visualizzare il riepilogo delle vendite registrate in un giorno, mese o "
                       "anno nonché "
                       "esportare lo stesso riepilogo in un foglio di lavoro di Microsoft Excel, che potrà "
                       "essere aperto "
                       "con qualsiasi software in grado di gestire i file in formato .XLS (ad esempio, Open "
                       "Office, Libre "
                       "Office o Microsoft Office)."),
        QStringLiteral("Dopo aver fatto clic sul pulsante relativo al tipo di riepilogo prescelto "
                       "(G=Giornaliero, M=Mensile, A=Annuale), verrà visualizzata la griglia con l'elenco") +
            QStringLiteral(
                " delle vendite registrate nell'arco di tempo selzionato. Per esportare il riepilogo, "
                "basta fare clic sull'icona di Excel. Questa operazione crea in tempo reale un file in "
                "formato .XLS contenente") +
            QStringLiteral(" le schede in archivio, che potrà essere aperto immediatamente rispondendo "
                           "affermativamente al messaggio di domanda che appare."),
        QStringLiteral(
            "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un "
            "nome qualsiasi."),
    };
}

// Follows the pattern of the list help, with text for the whole register of a year. The closing
// paragraph repeats the one in salesListHelpParagraphs() word for word, so edit the two together.
QStringList registerExportHelpParagraphs() {
    return {
        QStringLiteral("Il pulsante Esporta archivio consente di esportare il Registro annuale delle vendite "
                       "in un foglio di "
                       "lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado "
                       "di gestire i file "
                       "in formato .XLS (ad esempio, Open Office, Libre Office o Microsoft Office)."),
        QStringLiteral(
            "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona "
            "di Excel. Questa operazione crea in tempo reale un file in") +
            QStringLiteral(" formato .XLS contenente le schede in archivio, che potrà essere aperto "
                           "immediatamente rispondendo affermativamente al messaggio di domanda che appare."),
        QStringLiteral(
            "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un "
            "nome qualsiasi."),
    };
}

} // namespace sales

/*
 * Supplies the Italian help texts of the staff card and of its export window, one list entry per
 * paragraph in reading order. The card asks for its list each time the help button is clicked,
 * while the export window receives its own on creation. The texts describe behaviour that is coded
 * elsewhere, so a change to the fields, rules or captions has to be carried over here by hand.
 */
#include "staff/staff_help.h"

// Eight paragraphs, from the purpose of the card to export and print. Several statements depend on
// other code: the five required fields, the limit of three attached files, the contracts that the
// Scaduti list shows, and the button names Nuovo, Salva, Trova and Esporta.
QStringList staff::staffHelpParagraphs() {
    // The compiler joins neighbouring literals without adding anything, so each broken line must
    // end in a space; without it "personale" and "che" would run together as "personaleche". A
    // comma between literals outside the macro starts a new paragraph.
    return {
        QStringLiteral(
            "L'applicazione Operatori e Agenti memorizza le informazioni relative al personale "
            "che lavora per la propria azienda: operatori, agenti e collaboratori. Dalla scheda di "
            "ciascuno è possibile inviare una e-mail all'interessato e controllare la validità del "
            "codice fiscale, della partita IVA, del numero di carta di credito e dell'IBAN. I "
            "nominativi in archivio possono inoltre essere importati nella scheda degli "
            "appuntamenti dello Scadenzario, come operatore telefonico e come agente."),
        QStringLiteral(
            "Nella scheda è possibile annotare il cognome e il nome, il codice fiscale, il sesso, la "
            "data e il comune di nascita, la partita IVA, l'indirizzo e il comune di residenza con "
            "il CAP, lo stato civile, i giorni e gli orari di disponibilità, il recapito "
            "preferenziale, i numeri di telefono, il fax, l'indirizzo e-mail, la qualifica "
            "principale e gli altri titoli, l'IBAN con l'intestatario del conto e la banca, la "
            "carta di credito con la sua scadenza, l'equipaggiamento assegnato, la modalità di "
            "pagamento, le note e gli estremi del documento di riconoscimento."),
        QStringLiteral(
            "La parte destra della scheda raccoglie i dati del lavoro e del contratto: la mansione, "
            "la categoria e il livello, il tipo di contratto, la data di assunzione, la data della "
            "prossima scadenza, i giorni di preavviso, il compenso totale, il frazionamento e "
            "l'importo della rata. L'icona Scaduti visualizza il riepilogo dei contratti in "
            "scadenza, cioè giunti al giorno di preavviso, e di quelli già scaduti."),
        QStringLiteral(
            "La funzione Allega file consente di abbinare alla scheda di ciascun operatore o agente "
            "fino a tre file di qualsiasi genere, ognuno con una breve descrizione. Dopo aver "
            "scelto i file e fatto clic su Applica e chiudi, bisogna salvare la scheda."),
        QStringLiteral(
            "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i "
            "campi desiderati e fare clic sul pulsante Salva. Il cognome, il nome, la data di "
            "assunzione, la data della prossima scadenza e i giorni di preavviso sono obbligatori. "
            "Una scheda già presente in archivio può essere richiamata con la funzione Trova oppure "
            "con le frecce di scorrimento; dopo averla modificata, basta fare di nuovo clic su "
            "Salva."),
        QStringLiteral("Appositi pulsanti accanto ai campi consentono di controllare la validità del codice "
                       "fiscale, della partita IVA, dell'IBAN e del numero di carta di credito; il pulsante "
                       "accanto all'indirizzo e-mail apre un nuovo messaggio indirizzato all'interessato."),
        QStringLiteral("Per trovare le schede in archivio è possibile utilizzare uno o più filtri di ricerca "
                       "contemporaneamente, immettendo anche solo una parte delle parole da cercare. Il "
                       "riepilogo delle schede trovate può essere stampato."),
        QStringLiteral(
            "L'intero archivio può essere esportato in un foglio di lavoro di Microsoft Excel con il "
            "pulsante Esporta, mentre la scheda corrente può essere visualizzata in anteprima e "
            "stampata su carta."),
    };
}

// Three paragraphs that follow the user's steps: what the export is for, the click on the Excel
// icon with the question whether to open the file, and saving it under a name of one's own.
// TfrmExpIstruttori passes them on as helpParagraphs, next to the title kStaffExportHelpTitle.
QStringList staff::staffExportHelpParagraphs() {
    return {
        QStringLiteral(
            "Il pulsante Esporta archivio consente di esportare i dati di tutti gli operatori e gli "
            "agenti in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi "
            "software in grado di gestire i file in formato .XLS (ad esempio, Open Office, Libre "
            "Office o Microsoft Office)."),
        QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                       "sull'icona di Excel. Questa operazione crea in tempo reale un file in formato .XLS "
                       "contenente le schede in archivio, che potrà essere aperto immediatamente rispondendo "
                       "affermativamente al messaggio di domanda che appare."),
        QStringLiteral(
            "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un "
            "nome qualsiasi."),
    };
}

#pragma once
#include "common/input_behaviours.h"
#include "core/record.h"
#include "platform/messages.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
struct Command;

// Card binding: a card's boxes, combos, check boxes and hidden labels declared once, as one table
// in Enter-chain order. From the table the binding builds the controls (objectName, typing limit
// from the field's capacity), installs the input behaviours and the Enter chain, loads a record
// into the controls, builds the record from them and resets them. CardFile adds browsing and the
// overwrite-or-append save over the card's archive.
//
// Usage, in the card's constructor (members are plain pointers named as the card names them):
//
//   using enum CardBox;
//   m_binding = std::make_unique<CardBinding>(kLayout, panel, std::vector<CardRow>{
//       {CARD_CONTROL(txtCodice), Codice, "Codice:"},                    // Text by default
//       {CARD_CONTROL(txtGiacenza), Giacenza, "Giacenza:", WholeNumber},
//       {CARD_CONTROL(txtCosto), Costo, "Costo:", Amount},
//       {CARD_CONTROL(txtProvRes), ProvRes, "Prov.", Province},
//       {CARD_CONTROL(txtMese), Mese, "Mese:", PickOnly, 0, MonthNames()},
//       {CARD_CONTROL(txtRata), Rata, "Rata:", Amount, 15},              // typing limit below capacity
//       {CARD_CONTROL(chkRicontatta), Ricontatta, "Da ricontattare", Flag},
//       {CARD_CONTROL(memConsumo), Consumo, "", Hidden},
//   });
//   m_binding->addAttachments(*this, File01);   // lblFile01..03, lblDesc01..03 (card derives from
//                                               // CardAttachments)
//   m_binding->installBehaviours();            // highlight, filters, rewriting, Enter chain
//   ... lay the controls out (captionGrid, or by hand with caption(control)) ...
//   m_file = std::make_unique<CardFile>(*m_binding, lblPosizione, [] { return kArchiveName; },
//                                       platform::MessageKind::Error);
//   A card deriving from CardBrowsing (cmdPrimo..cmdUltimo and lblPosizione as common members)
//   lets the binding make lblPosizione and the four arrows, with their hints and handlers:
//   m_file = std::make_unique<CardFile>(*m_binding, *this, this, [] { return kArchiveName; }, ...);
//   m_commands->add(m_file->browseCommands(*this));      // after the card's own CommandSet
//
// Handlers then read:
//   cmdPrimoClick()  m_file->browse(BrowseCommand::First);   (only without browseCommands)
//   cmdSalvaClick()  if (m_binding->checkFilled({{Cliente, "..."}})) m_file->save(m_binding->record());
//   cmdNuovoClick()  m_binding->reset(); lblPosizione->clear(); focus to the first box.
//
// The kinds, and what the binding gives each (every box and combo also has its highlight frame and
// its place in the Enter chain; flags, hidden and visible labels have neither):
//   Text          line edit limited to the field's capacity.
//   Upper         Text, upper case (a-z only) after every key release, not trimmed (sex, postcode).
//   TrimmedUpper  Text, trimmed upper case after every key release (tax code, IBAN).
//   Trimmed       Text, trimmed after every key release and on leaving (e-mail).
//   Digits        Text that takes only digits (FilterDigitKeys).
//   Amount        digits and comma, NormalizeAmount on leaving, right-aligned, reset to "0,00".
//   WholeNumber   digits, NormalizeWholeNumber on leaving, centred, reset to "0".
//   Province      editable combo of the 112 province codes, typed freely, trimmed upper case while
//                 typing and on leaving, limited to 2.
//   PickOnly      combo of `items` whose value can only be picked (Enter moves on, other keys are
//                 swallowed); on leaving, a text that trimmed is not exactly one of the items is
//                 emptied. PickOnlyErasable also lets Backspace and Delete empty it.
//   Flag          check box whose text is the caption; stored "Sì" / "No"; a stored text that is
//                 neither leaves the box as it is.
//   Hidden        hidden label (lblFile, memConsumo ...); loaded, saved and reset like a box.
//   Label         visible label bound to a field (lblAnnoRit).
// Every text loaded is trimmed; every text saved is trimmed and cut to the field's capacity. A row
// whose field is CardRow::kNoField is built, reset and chained but is not part of the record.

enum class CardBox {
    Text,
    Upper,
    TrimmedUpper,
    Trimmed,
    Digits,
    Amount,
    WholeNumber,
    Province,
    PickOnly,
    PickOnlyErasable,
    Flag,
    Hidden,
    Label,
};

// Where the binding stores the control it builds: the card's member.
using CardControl = std::variant<QLineEdit**, QComboBox**, QCheckBox**, QLabel**>;

// A card member and its name, which is also the control's objectName.
#define CARD_CONTROL(member) &member, #member

struct CardRow {
    static constexpr int kNoField = -1;

    CardControl control;
    const char* name;
    int field;
    const char* caption;
    CardBox kind = CardBox::Text;
    int limit = 0; // typing limit; 0 means the field's capacity
    QStringList items = {};
};

// The six attachment labels, written by loading, by the reset and by the attachments dialog. A card
// with attachments derives from this, so they are its members as the dialog expects.
struct CardAttachments {
    QLabel* lblFile01 = nullptr;
    QLabel* lblFile02 = nullptr;
    QLabel* lblFile03 = nullptr;
    QLabel* lblDesc01 = nullptr;
    QLabel* lblDesc02 = nullptr;
    QLabel* lblDesc03 = nullptr;
};

// The 112 province codes offered by the province combos.
const QStringList& provinceCodes();

// A mandatory box: its warning when its trimmed text is empty.
struct MandatoryBox {
    int field;
    QString warning;
};

class CardBinding {
public:
    // Builds every control of the table inside `panel` and stores it in its member.
    CardBinding(const RecordLayout& layout, QWidget* panel, std::vector<CardRow> rows);

    // Six hidden rows: lblFile01..03 on fields file01..file01+2, lblDesc01..03 on the three after.
    void addAttachments(CardAttachments& labels, int file01);

    // Highlight frames, key filters, rewriting, normalising and the Enter chain (the last box leads
    // back to the first), all in table order.
    void installBehaviours();

    // The record's fields into their controls, trimmed.
    void load(const RecordView& record) const;
    // The record the controls make now: trimmed and cut to each field; fields without a row empty.
    Record record() const;
    // Boxes, combo texts, hidden labels emptied (amounts "0,00", whole numbers "0"), no combo item
    // selected, flags unticked. The position and the focus are the caller's.
    void reset() const;

    // The text a field's control shows (a flag gives "Sì" or "No").
    QString text(int field) const;
    void setText(int field, const QString& text) const;
    QWidget* control(int field) const;

    // The controls of the Enter chain, in order.
    std::vector<QWidget*> chain() const;

    // A caption label for a control of the table (its row's caption).
    QLabel* caption(QWidget* control, QWidget* parent) const;

    // Lays out lines of controls as caption | controls, in `column` and `column + 1` of the grid.
    // The first control of a line takes the caption cell; every further control of the table on the
    // line is preceded by its own caption (the "Prov." beside a town); other widgets (pictures) sit
    // as they are.
    void captionGrid(QGridLayout* grid, int column, const std::vector<std::vector<QWidget*>>& lines) const;

    // The first mandatory box found empty: warning, focus into it, false. true when all are filled.
    bool checkFilled(std::initializer_list<MandatoryBox> boxes) const;

    const RecordLayout& layout() const { return m_layout; }

private:
    struct Bound {
        CardRow row;
        QWidget* widget;
    };
    const Bound* find(int field) const;
    const Bound* find(const QWidget* control) const;
    void build(Bound& bound, QWidget* panel);

    const RecordLayout& m_layout;
    QWidget* m_panel;
    std::vector<Bound> m_bound;
};

// Browsing: the same table on every card.
enum class BrowseCommand { First, Back, Forward, Last };

struct BrowseStep {
    enum class Action { Load, Nothing, EmptyArchive } action = Action::Nothing;
    int record = 0;             // for Load
    bool clearPosition = false; // for EmptyArchive: forward also empties the position
};

// What a browse command does with `count` records when the card shows `position` (nullopt for a new
// card).
BrowseStep browseStep(BrowseCommand command, int count, std::optional<int> position);

// The position label as a record number; nullopt when empty or not a number.
std::optional<int> positionNumber(const QString& positionText);

inline const QString kEmptyArchiveText = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString kSavedChangesText =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kInsertedText = QStringLiteral("La scheda corrente è stata inserita in archivio.");

// A card's archive: browsing and saving through the binding, the record number in lblPosizione.
// The archive is a file name in the program's folder or a full path (year files), asked for at
// every access. Each operation opens the archive, works and closes it; any failure shows the archive
// error in a box of `errorKind` and leaves the card as it was.
// The four browse arrows and the record number between them, the same on every card. A card
// derives from this, so they are its members.
struct CardBrowsing {
    QToolButton* cmdPrimo = nullptr;
    QToolButton* cmdIndietro = nullptr;
    QToolButton* cmdAvanti = nullptr;
    QToolButton* cmdUltimo = nullptr;
    QLabel* lblPosizione = nullptr;

    // The arrows around the number, first, back, number, forward, last (once the commands exist).
    QHBoxLayout* browseRow() const;
    // The card's bottom bar: the hint line, then the browse row.
    QHBoxLayout* statusRow(QWidget* hintLine) const;
};

class CardFile {
public:
    CardFile(const CardBinding& binding, QLabel* lblPosizione, std::function<QString()> archive,
             platform::MessageKind errorKind);
    // Makes the card's lblPosizione (a framed, centred label in `parent`) as well.
    CardFile(const CardBinding& binding, CardBrowsing& browsing, QWidget* parent,
             std::function<QString()> archive, platform::MessageKind errorKind);

    // The four arrows as commands (pictures, hints, handlers that browse), for the card's CommandSet:
    //   m_commands->add(m_file->browseCommands(*this));
    std::vector<Command> browseCommands(CardBrowsing& browsing) const;

    // A record into the card (a search's or a list's return): its fields and its number.
    void show(const RecordView& record, int recordNumber) const;
    // The card emptied for a new record: the binding's reset and no number. The focus is the caller's.
    void clear() const;

    // The browse table; a loaded record goes through the binding and sets the position.
    void browse(BrowseCommand command) const;

    // Overwrites the record shown or appends a new one, then the position and the information
    // (`appendedText` for an append: cards differ in it). false when the archive failed.
    bool save(const Record& record, const QString& appendedText = kInsertedText) const;

    // Opens and closes the archive (creating it when missing); false after the archive error.
    bool touch() const;

    void showArchiveError() const;

    std::optional<int> position() const;

private:
    const CardBinding& m_binding;
    QLabel* m_position;
    std::function<QString()> m_archive;
    platform::MessageKind m_errorKind;
};

// A message box of the given kind.
void showMessage(platform::MessageKind kind, const QString& text);

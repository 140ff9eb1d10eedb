/*
 * Turns a table of rows into a card's widgets and moves text between those widgets, records and an
 * archive file. The constructor builds a widget for each row and stores its pointer both in the
 * card's member and in m_bound, whose order then drives the Enter chain, loading, saving and
 * resetting. CardFile works through the binding and keeps the current record number in the
 * position label: a valid number there makes a save overwrite, no number makes it append. The
 * binding holds the layout by reference and CardFile holds the binding the same way, so the layout
 * must outlive the binding, and the binding the CardFile.
 */
#include "common/card_binding.h"

#include "common/commands.h"
#include "common/widgets.h"
#include "core/archive.h"
#include "core/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// The list is split once, on the first call, and callers share it by reference. Each string piece
// but the last ends with a space; without it the codes on both sides of a line break would run
// together.
const QStringList& provinceCodes() {
    static const QStringList codes = QStringLiteral("AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT "
                                                    "BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC "
                                                    "FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU "
                                                    "MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA "
                                                    "PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM "
                                                    "RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS "
                                                    "TV UD VA VB VC VE VI VR VT VV")
                                         .split(QLatin1Char(' '));
    return codes;
}

namespace {

// Both installBehaviours and chain choose rows with this test, which keeps their positions in
// step.
bool inChain(CardBox kind) {
    return kind != CardBox::Flag && kind != CardBox::Hidden && kind != CardBox::Label;
}

// The kinds left to the default, combos included, go back to an empty text.
QString resetText(CardBox kind) {
    switch (kind) {
    case CardBox::Amount:
        return QStringLiteral("0,00");
    case CardBox::WholeNumber:
        return QStringLiteral("0");
    default:
        return QString();
    }
}

} // namespace

CardBinding::CardBinding(const RecordLayout& layout, QWidget* panel, std::vector<CardRow> rows)
    : m_layout(layout), m_panel(panel) {
    // Six more places are for the rows that addAttachments may append.
    m_bound.reserve(rows.size() + 6);
    for (CardRow& row : rows) {
        m_bound.push_back({std::move(row), nullptr});
        build(m_bound.back(), panel);
    }
}

// The pointer type held in row.control picks the widget class, and row.kind then refines it. The
// new widget belongs to the panel through Qt parenting.
void CardBinding::build(Bound& bound, QWidget* panel) {
    const CardRow& row = bound.row;
    const QString name = QString::fromLatin1(row.name);
    // The row's own limit wins over the field's capacity. A row with limit 15 gets 15, a row with
    // limit 0 on a field of capacity 30 gets 30, and a row with neither limit nor field gets 0,
    // which means no typing limit is set.
    const int limit = row.limit > 0 ? row.limit : row.field >= 0 ? m_layout.capacity(row.field) : 0;
    std::visit(
        [&](auto member) {
            using Control = std::remove_pointer_t<std::remove_pointer_t<decltype(member)>>;
            Control* control = nullptr;
            if constexpr (std::is_same_v<Control, QLineEdit>) {
                control = new QLineEdit(panel);
                control->setObjectName(name);
                if (limit > 0)
                    limitTyping(control, limit);
                if (row.kind == CardBox::Amount)
                    control->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                else if (row.kind == CardBox::WholeNumber)
                    control->setAlignment(Qt::AlignCenter);
            } else if constexpr (std::is_same_v<Control, QComboBox>) {
                control = new QComboBox(panel);
                control->setObjectName(name);
                // This must come before setCompleter, which Qt refuses on a combo that is not
                // editable. Pick-only combos are editable too, because setText shows stored values
                // through setEditText.
                control->setEditable(true);
                control->setInsertPolicy(QComboBox::NoInsert);
                // Typed freely: no completion that would turn "M" into "MB".
                control->setCompleter(nullptr);
                control->addItems(row.kind == CardBox::Province ? provinceCodes() : row.items);
                // Adding items to an empty combo makes Qt select the first one; without this line
                // a new card would open with a value nobody chose.
                control->setCurrentIndex(-1);
                if (row.kind == CardBox::Province)
                    control->setMaximumWidth(80);
                if (limit > 0)
                    limitTyping(control, row.kind == CardBox::Province ? 2 : limit);
            } else if constexpr (std::is_same_v<Control, QCheckBox>) {
                control = new QCheckBox(QString::fromUtf8(row.caption), panel);
                control->setObjectName(name);
            } else {
                // A QLabel row of a kind other than Label becomes a hidden label, even when its
                // kind was left at the default.
                control = row.kind == CardBox::Label ? makeLabel(panel, name, QString())
                                                     : makeHiddenLabel(panel, name);
            }
            *member = control;
            bound.widget = control;
        },
        row.control);
}

// The rows join load, record and reset from this call on, so it belongs before the first of them.
// With file01 at 20, lblFile01 to lblFile03 take fields 20 to 22 and lblDesc01 to lblDesc03 take
// 23 to 25. Hidden rows stay out of the Enter chain, so its order does not change.
void CardBinding::addAttachments(CardAttachments& labels, int file01) {
    QLabel** members[] = {&labels.lblFile01, &labels.lblFile02, &labels.lblFile03,
                          &labels.lblDesc01, &labels.lblDesc02, &labels.lblDesc03};
    const char* names[] = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};
    for (int i = 0; i < 6; ++i) {
        m_bound.push_back({CardRow{members[i], names[i], file01 + i, "", CardBox::Hidden}, nullptr});
        build(m_bound.back(), m_panel);
    }
}

void CardBinding::installBehaviours() {
    const std::vector<QWidget*> boxes = chain();
    for (QWidget* box : boxes)
        installHighlight(box);
    // Counts chained rows only, so that boxes[index] is the widget of the row in hand. Of three
    // boxes the last has index 2, and (2 + 1) % 3 leads back to box 0. The modulo cannot divide by
    // zero, since reaching it takes at least one chained row.
    int index = 0;
    for (const Bound& bound : m_bound) {
        if (!inChain(bound.row.kind))
            continue;
        QWidget* next = boxes[std::size_t(index + 1) % boxes.size()];
        ++index;
        // One of these two is null. The kind must therefore suit the control type: the text kinds
        // below use edit, Province and the pick-only kinds use combo.
        auto* edit = qobject_cast<QLineEdit*>(bound.widget);
        auto* combo = qobject_cast<QComboBox*>(bound.widget);
        switch (bound.row.kind) {
        case CardBox::Upper:
            installRewrite(edit, Rewrite::Upper);
            break;
        case CardBox::TrimmedUpper:
            installRewrite(edit, Rewrite::TrimmedUpper);
            break;
        case CardBox::Trimmed:
            installRewrite(edit, Rewrite::Trimmed, RewriteMoment::AlsoOnExit);
            break;
        case CardBox::Digits:
            FilterDigitKeys(edit);
            break;
        case CardBox::Amount:
            FilterAmountKeys(edit);
            installAmountNormalizing(edit);
            break;
        case CardBox::WholeNumber:
            FilterDigitKeys(edit);
            installWholeNumberNormalizing(edit);
            break;
        case CardBox::Province:
            installRewrite(combo, Rewrite::TrimmedUpper, RewriteMoment::AlsoOnExit);
            break;
        case CardBox::PickOnly:
        case CardBox::PickOnlyErasable:
            // The pick-only filter moves on with Enter itself.
            installPickOnly(combo, next, bound.row.kind == CardBox::PickOnlyErasable);
            emptyUnlistedOnExit(combo);
            // Goes on to the next row and so skips installEnterMove below, which would handle
            // Enter a second time.
            continue;
        default:
            break;
        }
        // With a single box, next is the box itself and there is nowhere to move.
        if (boxes.size() > 1)
            installEnterMove(bound.widget, next);
    }
}

std::vector<QWidget*> CardBinding::chain() const {
    std::vector<QWidget*> boxes;
    for (const Bound& bound : m_bound)
        if (inChain(bound.row.kind))
            boxes.push_back(bound.widget);
    return boxes;
}

// The first match wins, so of two rows on the same field only the first would be loaded and read.
// Passing kNoField would find the first row without a field, which is why load and record test for
// field >= 0 beforehand.
const CardBinding::Bound* CardBinding::find(int field) const {
    for (const Bound& bound : m_bound)
        if (bound.row.field == field)
            return &bound;
    return nullptr;
}

const CardBinding::Bound* CardBinding::find(const QWidget* control) const {
    for (const Bound& bound : m_bound)
        if (bound.widget == control)
            return &bound;
    return nullptr;
}

QWidget* CardBinding::control(int field) const {
    const Bound* bound = find(field);
    return bound ? bound->widget : nullptr;
}

// A field without a row gives an empty text, the same as an empty box. For combos currentText is
// the text in the edit part, which need not be one of the items.
QString CardBinding::text(int field) const {
    const Bound* bound = find(field);
    if (!bound)
        return QString();
    QWidget* w = bound->widget;
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* check = qobject_cast<QCheckBox*>(w))
        return check->isChecked() ? kFlagYes : kFlagNo;
    return static_cast<QLabel*>(w)->text();
}

// The text goes in as given; trimming is left to load. On a combo it changes the edit text and
// leaves the selected index alone.
void CardBinding::setText(int field, const QString& text) const {
    const Bound* bound = find(field);
    if (!bound)
        return;
    QWidget* w = bound->widget;
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setEditText(text);
    else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        // Neither "Sì" nor "No": the box stays as it is.
        if (text == kFlagYes)
            check->setChecked(true);
        else if (text == kFlagNo)
            check->setChecked(false);
    } else
        static_cast<QLabel*>(w)->setText(text);
}

void CardBinding::load(const RecordView& record) const {
    for (const Bound& bound : m_bound)
        if (bound.row.field >= 0)
            setText(bound.row.field, record.trimmed(bound.row.field));
}

// Starts from a new record instead of the one loaded, so writing the result over an old record
// blanks the fields that have no row. A field that must survive an overwrite needs a row, if only
// a Hidden one.
Record CardBinding::record() const {
    Record record(m_layout);
    for (const Bound& bound : m_bound)
        if (bound.row.field >= 0)
            record.setText(bound.row.field, trimText(text(bound.row.field)));
    return record;
}

// Goes by widget and not by field, so rows with kNoField are reset as well.
void CardBinding::reset() const {
    for (const Bound& bound : m_bound) {
        QWidget* w = bound.widget;
        const QString blank = resetText(bound.row.kind);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setText(blank);
        else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // Both calls are needed: when the index is already -1, as after free typing,
            // setCurrentIndex changes nothing and the typed text would stay.
            combo->setCurrentIndex(-1);
            combo->setEditText(blank);
        } else if (auto* check = qobject_cast<QCheckBox*>(w))
            check->setChecked(false);
        else
            static_cast<QLabel*>(w)->clear();
    }
}

// A flag carries its caption on the check box itself, so it gets an empty label here, as does a
// widget outside the table. The label still fills its cell and keeps the columns aligned.
QLabel* CardBinding::caption(QWidget* control, QWidget* parent) const {
    const Bound* bound = find(control);
    const bool flag = bound && bound->row.kind == CardBox::Flag;
    return new QLabel(bound && !flag ? QString::fromUtf8(bound->row.caption) : QString(), parent);
}

// The grid must already belong to a widget, which becomes the parent of the captions, and no line
// may be empty, because front() is read without a check.
void CardBinding::captionGrid(QGridLayout* grid, int column,
                              const std::vector<std::vector<QWidget*>>& lines) const {
    QWidget* parent = grid->parentWidget();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        grid->addWidget(caption(line.front(), parent), int(i), column);
        if (line.size() == 1) {
            grid->addWidget(line.front(), int(i), column + 1);
            continue;
        }
        // Several widgets share one grid cell through a holder. A line of town, province and
        // picture puts the town's caption in the first column, then town, "Prov.", province and
        // picture in the holder. The town has the stretch and takes the spare width.
        auto* holder = new QWidget(parent);
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(line.front(), 1);
        for (std::size_t j = 1; j < line.size(); ++j) {
            // Widgets outside the table, such as pictures, get no caption label.
            if (find(line[j]))
                row->addWidget(caption(line[j], holder));
            row->addWidget(line[j]);
        }
        grid->addWidget(holder, int(i), column + 1);
    }
}

// Boxes are tested in the order given, which decides the warning shown first. An amount showing
// "0,00" or a whole number showing "0" counts as filled, and so does a flag. A field without a row
// reads as empty: it gives its warning, but there is no control to focus.
bool CardBinding::checkFilled(std::initializer_list<MandatoryBox> boxes) const {
    for (const MandatoryBox& box : boxes) {
        if (!trimText(text(box.field)).isEmpty())
            continue;
        platform::showWarning(box.warning);
        if (QWidget* w = control(box.field))
            w->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

std::optional<int> positionNumber(const QString& positionText) {
    const QString t = trimText(positionText);
    // Nine digits at most keep toInt in range, since 999999999 fits in a 32-bit int. Thus "12"
    // gives 12, while an empty text, "12a" and "0" give nullopt.
    if (t.isEmpty() || !IsDigitsOnly(t) || t.size() > 9)
        return std::nullopt;
    const int n = t.toInt();
    if (n < 1)
        return std::nullopt;
    return n;
}

// Decides without touching the archive or the card, so CardFile::browse has only to carry out the
// step.
BrowseStep browseStep(BrowseCommand command, int count, std::optional<int> position) {
    using Action = BrowseStep::Action;
    // Back at record 1 does nothing at all, before the archive is looked at.
    if (command == BrowseCommand::Back && position == 1)
        return {Action::Nothing};
    if (count == 0)
        return {Action::EmptyArchive, 0, command == BrowseCommand::Forward};
    switch (command) {
    case BrowseCommand::First:
        return {Action::Load, 1};
    case BrowseCommand::Last:
        return {Action::Load, count};
    case BrowseCommand::Forward:
        if (!position)
            return {Action::Load, 1};
        // At record 3 of 5 this loads 4. At 5 of 5, or at 8 when only 5 are left, it does nothing.
        return *position < count ? BrowseStep{Action::Load, *position + 1} : BrowseStep{Action::Nothing};
    // Position 1 has already returned above, so the subtraction gives at least 1. With 5 records,
    // position 3 loads 2 and position 8 loads min(7, 5) = 5.
    case BrowseCommand::Back:
        if (!position)
            return {Action::Load, 1};
        // A position beyond the end (the archive shrank elsewhere) steps back to what exists.
        return {Action::Load, std::min(*position - 1, count)};
    }
    return {Action::Nothing};
}

// A Question is shown as a plain message, and no answer comes back to the caller.
void showMessage(platform::MessageKind kind, const QString& text) {
    switch (kind) {
    case platform::MessageKind::Warning:
        platform::showWarning(text);
        break;
    case platform::MessageKind::Error:
        platform::showError(text);
        break;
    case platform::MessageKind::Information:
        platform::showInformation(text);
        break;
    case platform::MessageKind::Plain:
    case platform::MessageKind::Question:
        platform::showPlain(text);
        break;
    }
}

CardFile::CardFile(const CardBinding& binding, QLabel* lblPosizione, std::function<QString()> archive,
                   platform::MessageKind errorKind)
    : m_binding(binding), m_position(lblPosizione), m_archive(std::move(archive)), m_errorKind(errorKind) {}

// The label is made inside the argument of the delegated constructor, so the card's lblPosizione
// and m_position are the same widget.
CardFile::CardFile(const CardBinding& binding, CardBrowsing& browsing, QWidget* parent,
                   std::function<QString()> archive, platform::MessageKind errorKind)
    : CardFile(binding, browsing.lblPosizione = makeLabel(parent, QStringLiteral("lblPosizione"), QString()),
               std::move(archive), errorKind) {
    m_position->setMinimumWidth(70);
    m_position->setAlignment(Qt::AlignCenter);
    m_position->setFrameShape(QFrame::StyledPanel);
}

// The handlers capture this CardFile by pointer, so it must stay in place for as long as the
// commands can run.
std::vector<Command> CardFile::browseCommands(CardBrowsing& browsing) const {
    using enum CommandPicture;
    return {
        {&browsing.cmdPrimo, "cmdPrimo", Primo, "", QStringLiteral("Visualizza la prima scheda in archivio."),
         [this] { browse(BrowseCommand::First); }},
        {&browsing.cmdIndietro, "cmdIndietro", Indietro, "",
         QStringLiteral("Visualizza la scheda precedente in archivio."),
         [this] { browse(BrowseCommand::Back); }},
        {&browsing.cmdAvanti, "cmdAvanti", Avanti, "",
         QStringLiteral("Visualizza la scheda successiva in archivio."),
         [this] { browse(BrowseCommand::Forward); }},
        {&browsing.cmdUltimo, "cmdUltimo", Ultimo, "",
         QStringLiteral("Visualizza l'ultima scheda in archivio."), [this] { browse(BrowseCommand::Last); }},
    };
}

// The buttons and the label must exist by now, as their pointers go straight into the layout. The
// row is returned without a parent, and the caller has to put it into a layout or a widget. The
// casts give the list one common element type.
QHBoxLayout* CardBrowsing::browseRow() const {
    auto* row = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(cmdPrimo), static_cast<QWidget*>(cmdIndietro),
                       static_cast<QWidget*>(lblPosizione), static_cast<QWidget*>(cmdAvanti),
                       static_cast<QWidget*>(cmdUltimo)})
        row->addWidget(w);
    return row;
}

QHBoxLayout* CardBrowsing::statusRow(QWidget* hintLine) const {
    auto* row = new QHBoxLayout;
    // The hint line has the stretch, which pushes the browse row to the far end.
    row->addWidget(hintLine, 1);
    row->addSpacing(20);
    row->addLayout(browseRow());
    return row;
}

// The number is read back from the label at each call and is not stored elsewhere, so whoever
// changes the label's text changes what the next save does.
std::optional<int> CardFile::position() const {
    return positionNumber(m_position->text());
}

void CardFile::showArchiveError() const {
    showMessage(m_errorKind, kArchiveErrorText);
}

void CardFile::show(const RecordView& record, int recordNumber) const {
    m_binding.load(record);
    m_position->setText(QString::number(recordNumber));
}

void CardFile::clear() const {
    m_binding.reset();
    m_position->clear();
}

void CardFile::browse(BrowseCommand command) const {
    // At record 1 back does nothing, without even opening the archive.
    if (command == BrowseCommand::Back && trimText(m_position->text()) == QStringLiteral("1"))
        return;
    // Covers opening, counting, reading and closing, so an ArchiveError from one of them ends in
    // the same message.
    try {
        Archive archive(m_archive(), m_binding.layout());
        const BrowseStep step = browseStep(command, archive.count(), position());
        switch (step.action) {
        case BrowseStep::Action::Load: {
            // The record is read and the archive closed before the card is touched; if either
            // throws, the card still shows what it had.
            const Record record = archive.read(step.record);
            archive.close();
            show(record.view(), step.record);
            break;
        }
        case BrowseStep::Action::EmptyArchive:
            archive.close();
            // Set for Forward only. With the number gone, the next save appends.
            if (step.clearPosition)
                m_position->clear();
            platform::showInformation(kEmptyArchiveText);
            break;
        case BrowseStep::Action::Nothing:
            archive.close();
            break;
        }
    } catch (const ArchiveError&) {
        showArchiveError();
    }
}

// A label showing 12 overwrites record 12, and an empty one appends. The caller runs checkFilled
// first, as nothing is validated here.
bool CardFile::save(const Record& record, const QString& appendedText) const {
    try {
        Archive archive(m_archive(), m_binding.layout());
        if (const std::optional<int> shown = position()) {
            archive.write(*shown, record);
            archive.close();
            m_position->setText(QString::number(*shown));
            platform::showInformation(kSavedChangesText);
        } else {
            const int number = archive.append(record);
            archive.close();
            // The new number goes into the label so that saving the same card again overwrites
            // this record instead of adding a second copy. It is set after the close, so a failure
            // leaves the card without a number.
            m_position->setText(QString::number(number));
            platform::showInformation(appendedText);
        }
        return true;
    } catch (const ArchiveError&) {
        showArchiveError();
        return false;
    }
}

bool CardFile::touch() const {
    try {
        Archive archive(m_archive(), m_binding.layout());
        // Closed explicitly inside the try, so that an ArchiveError from closing is also reported
        // and returns false.
        archive.close();
        return true;
    } catch (const ArchiveError&) {
        showArchiveError();
        return false;
    }
}

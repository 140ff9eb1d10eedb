#pragma once
#include <QPixmap>
#include <QStringList>

class QComboBox;

// What the schedule's windows share beyond the common bases.
namespace schedule {

// The items of the day, hour and minute combos: "01" to "31", "00" to "23", "00" to "59".
QStringList dayItems();
QStringList hourItems();
QStringList minuteItems();

// On leaving the combo, a text that is not, once trimmed, exactly one of its items is emptied.
void installItemCheckOnExit(QComboBox* combo);

// The combo loses its list selection and keeps its text.
void dropSelection(QComboBox* combo);

// The alarm's two pictures: imminent items present, or none.
QPixmap alarmPresentPicture(int size);
QPixmap alarmAbsentPicture(int size);

} // namespace schedule

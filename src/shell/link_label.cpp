#include "shell/link_label.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(QWidget* parent, const QString& name, const QString& text) : QLabel(text, parent) {
    setObjectName(name);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setColour(kDarkBlue);
    installEventFilter(this);
}

void LinkLabel::addPicture(QWidget* picture) {
    picture->setCursor(Qt::PointingHandCursor);
    picture->installEventFilter(this);
}

QColor LinkLabel::colour() const {
    return palette().color(QPalette::WindowText);
}

void LinkLabel::setColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

bool LinkLabel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        setColour(kOrange);
        return true;
    }
    setColour(kDarkBlue);
    auto* control = static_cast<QWidget*>(watched);
    if (control->rect().contains(mouse->position().toPoint()))
        emit clicked();
    return true;
}

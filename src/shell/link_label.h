#pragma once
#include <QColor>
#include <QLabel>

// An underlined text link in dark blue. While the mouse button is held on it, or on a picture that
// acts like it, it turns orange; releasing the button turns it dark blue again, and a release over
// the control that was pressed is a click.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    static inline const QColor kDarkBlue = QColor(0, 0, 139);
    static inline const QColor kOrange = QColor(255, 165, 0);

    LinkLabel(QWidget* parent, const QString& name, const QString& text);

    // Presses and clicks on the picture act as on the link.
    void addPicture(QWidget* picture);

    QColor colour() const;
    void setColour(const QColor& colour);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

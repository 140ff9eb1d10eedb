#include "common/commands.h"

#include "common/widgets.h"

#include <QPushButton>
#include <QToolButton>

CommandSet::CommandSet(QWidget* window, QLabel* panInfo, int pictureSize, std::vector<Command> commands)
    : m_window(window), m_pictureSize(pictureSize), m_hints(std::make_unique<HintLine>(panInfo)) {
    add(std::move(commands));
    m_hints->clearOver(window);
}

void CommandSet::add(std::vector<Command> commands) {
    QWidget* window = m_window;
    const int pictureSize = m_pictureSize;
    for (Command& command : commands) {
        const QString name = QString::fromLatin1(command.name);
        const QString caption = QString::fromUtf8(command.caption);
        QAbstractButton* button = nullptr;
        if (auto* member = std::get_if<QPushButton**>(&command.control)) {
            **member = makeButton(window, name, caption);
            button = **member;
        } else {
            const int size = command.size == CommandSize::Small ? 20 : pictureSize;
            QToolButton** picture = std::get<QToolButton**>(command.control);
            *picture = makeCommandPicture(window, name, commandPictureIcon(command.picture), caption, size);
            button = *picture;
        }
        QObject::connect(button, &QAbstractButton::clicked, window, std::move(command.handler));
        m_hints->add(button, command.hint);
    }
}

CommandSet::~CommandSet() = default;

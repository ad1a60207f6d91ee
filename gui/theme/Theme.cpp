#include "theme/Theme.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace theme {
namespace {

// A button pressed by its access key (Alt+letter) takes the focus first, as a click
// does, so that the control being left finishes its own step before the button acts.
class AccessKeyFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Shortcut) {
            auto *button = static_cast<QWidget *>(watched);
            if (button->isEnabled() && (button->focusPolicy() & Qt::ClickFocus))
                button->setFocus(Qt::ShortcutFocusReason);
        }
        return false;
    }
};

// A push button whose face has the given colour. A style sheet is the one reliable way
// to colour a button face on every style.
void setButtonFace(QWidget *button, const QColor &face)
{
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: #000000;"
                                         " border: 1px solid #404040; border-radius: 2px; }"
                                         "QPushButton:pressed { background-color: %2; }"
                                         "QPushButton:focus { border: 2px solid #202020; }")
                              .arg(face.name(), face.darker(115).name()));
}

} // namespace

QFont verdana(qreal pointSize, int style)
{
    QFont font;
    font.setFamilies(platform::verdanaFamilies());
    font.setPointSizeF(pointSize);
    font.setBold(style & Bold);
    font.setUnderline(style & Underline);
    font.setItalic(style & Italic);
    return font;
}

void setColours(QWidget *widget, const QColor &text, const QColor &background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    if (background.isValid()) {
        // Buttons, option buttons included, fill their background with the Button role.
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Button, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

QFont applicationFont(qreal pointSize)
{
    QFont font = QApplication::font();
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void keepPlatformLook(QWidget *widget)
{
    const QPalette platform = QApplication::palette();
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::Window, QPalette::WindowText}) {
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, platform.color(group, role));
    }
    widget->setPalette(palette);
    widget->setFont(applicationFont());
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption,
                     const QFont &font, const QColor &text, const QColor &background)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setFont(font);
    // Only the roles a frame draws with: the controls inside keep the rest.
    setColour(frame, QPalette::Window, background);
    setColour(frame, QPalette::WindowText, text);
    frame->setAutoFillBackground(true);
    return frame;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text,
                        const QFont &font, const QColor &face)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFont(font);
    if (face.isValid())
        setButtonFace(button, face);
    button->setAutoDefault(true);
    button->installEventFilter(new AccessKeyFocus(button));
    return button;
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    setLogicalGeometry(widget, twips(left, top, width, height));
}

void heightForOneLine(QLabel *label)
{
    QRect box = logicalGeometry(label);
    box.setHeight(std::max(box.height(), label->sizeHint().height()));
    setLogicalGeometry(label, box);
}

void setLogicalGeometry(QWidget *widget, const QRect &logical)
{
    const QWidget *parent = widget->parentWidget();
    widget->setGeometry(
        parent ? QStyle::visualRect(widget->layoutDirection(), parent->rect(), logical) : logical);
}

QRect logicalGeometry(const QWidget *widget)
{
    // Mirroring twice gives the rectangle back.
    const QWidget *parent = widget->parentWidget();
    return parent
               ? QStyle::visualRect(widget->layoutDirection(), parent->rect(), widget->geometry())
               : widget->geometry();
}

void narrowUntil(QWidget *widget, const std::function<bool()> &fits)
{
    QFont font = widget->font();
    for (int stretch = 95; !fits() && stretch >= 70; stretch -= 5) {
        font.setStretch(stretch);
        widget->setFont(font);
    }
}

bool wrappedTextFits(const QLabel *label)
{
    return label->heightForWidth(label->width()) <= label->height();
}

void sizeToText(QLabel *label)
{
    if (const QWidget *container = label->parentWidget()) {
        narrowUntil(label, [label, container] {
            return logicalGeometry(label).x() + label->sizeHint().width() <= container->width();
        });
    }
    setLogicalGeometry(label, QRect(logicalGeometry(label).topLeft(), label->sizeHint()));
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace theme

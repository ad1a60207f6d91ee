#pragma once

// Colours, fonts, the fixed layout grid and the small factories that every window of the
// program builds its controls with. Layouts are given in twips: 15 twips make one
// logical pixel.

#include "widgets/ClickableLabel.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QObject>
#include <QPalette>
#include <QRect>
#include <QString>

#include <functional>

class QGroupBox;
class QPushButton;
class QWidget;

namespace theme {

inline const QColor DarkBrown{63, 43, 35};
inline const QColor Cyan{0, 255, 255};
inline const QColor LightCyan{128, 255, 255};
inline const QColor Red{255, 0, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor White{255, 255, 255};
inline const QColor Silver{192, 192, 192};
inline const QColor Navy{0, 0, 128};
inline const QColor LinkBlue{0, 0, 192};
inline const QColor ExitButtonFace{124, 165, 231};

constexpr int px(int twips)
{
    return (twips + 7) / 15;
}
inline QRect twips(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

enum FontStyle
{
    Regular = 0,
    Bold = 1,
    Underline = 2,
    Italic = 4
};

// Verdana where the system has it, otherwise its closest metric-alike.
QFont verdana(qreal pointSize, int style = Regular);

// The application's own font, at pointSize when one is given, every property spelled out
// so that nothing of a frame's caption font reaches the controls inside the frame.
QFont applicationFont(qreal pointSize = 0);

// Text colour (and, when given, background colour) of a widget.
void setColours(QWidget *widget, const QColor &text, const QColor &background = QColor());
// One colour role of a widget.
void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);
// A control inside a coloured frame that keeps the platform's own look and font.
void keepPlatformLook(QWidget *widget);

// A label of plain text with its name, font and, when given, colour.
template <typename Label = QLabel>
Label *makeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                 const QColor &colour = QColor())
{
    auto *label = new Label(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    if (colour.isValid())
        setColours(label, colour);
    return label;
}

// A label that runs a command when clicked, with the pointing hand over it unless
// another cursor is given.
template <typename Command>
ClickableLabel *makeLink(QWidget *parent, const QString &name, const QString &text,
                         const QFont &font, const QColor &colour, Command command,
                         Qt::CursorShape cursor = Qt::PointingHandCursor)
{
    auto *label = makeLabel<ClickableLabel>(parent, name, text, font, colour);
    label->setCursor(cursor);
    QObject::connect(label, &ClickableLabel::clicked, label, command);
    return label;
}

// A frame with a caption, its background filled.
QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption,
                     const QFont &font, const QColor &text, const QColor &background);

// A push button with its name, caption, font and, when given, face colour. Enter presses
// it while it has the focus, as Space does, and its access key gives it the focus first.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text,
                        const QFont &font, const QColor &face = QColor());

// Places a widget on the twip grid of its parent. Positions are given as for a layout
// from left to right; in a right-to-left layout (Arabic) the widget lies mirrored, its
// left edge as far from the parent's right edge.
void place(QWidget *widget, int left, int top, int width, int height);

// Gives a one-line label whose text stands taller than its box (the fonts of Chinese,
// Japanese and Korean do) the height it needs, growing downwards as sizeToText() grows a
// label. Asked for where a label keeps its width: measuring the text costs time at start-up.
void heightForOneLine(QLabel *label);

// A widget's geometry as for a layout from left to right, whatever its direction: set and
// read back, it is mirrored in its parent in a right-to-left layout. The parent keeps its
// width meanwhile; a widget is placed once its parent has its size.
void setLogicalGeometry(QWidget *widget, const QRect &logical);
QRect logicalGeometry(const QWidget *widget);

// Where Verdana is missing, its stand-in sets some texts a little wider than their boxes
// allow. Such a text is set narrower, step by step, keeping its point size, until fits()
// holds or the narrowest step is reached.
void narrowUntil(QWidget *widget, const std::function<bool()> &fits);

// Whether a wrapping label's text fits its box.
bool wrappedTextFits(const QLabel *label);

// Shrinks or grows a label to its text, keeping its top corner on the side its text starts
// from (the left, or the right in a right-to-left layout) and staying inside its container.
void sizeToText(QLabel *label);

// Centres a top-level window on its screen.
void centreOnScreen(QWidget *window);

} // namespace theme

#pragma once

#include <QLabel>

// The bordered box that shows one position picture. The picture is decoded only
// once the box is actually on screen.
class PicturePane : public QLabel
{
    Q_OBJECT

public:
    explicit PicturePane(QWidget *parent = nullptr);

    // Shows the picture of a position, 0 to 15. False when it is missing; the box then
    // keeps what it showed.
    bool showPosition(int positionIndex);
    // The position shown, or -1 before the first.
    int positionIndex() const { return m_positionIndex; }
    // Whether the picture has been decoded and put in the box.
    bool isDecoded() const { return m_decoded; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void decode();

    int m_positionIndex = -1;
    bool m_decoded = false;
};

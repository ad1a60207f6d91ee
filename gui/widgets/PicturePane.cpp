#include "widgets/PicturePane.h"

#include "pictures/PositionPictures.h"

PicturePane::PicturePane(QWidget *parent) : QLabel(parent)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

bool PicturePane::showPosition(int positionIndex)
{
    if (!pictures::hasPicture(pictures::itemOf(positionIndex)))
        return false;
    m_positionIndex = positionIndex;
    m_decoded = false;
    if (isVisible())
        decode();
    return true;
}

void PicturePane::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    if (!m_decoded && m_positionIndex >= 0)
        decode();
}

void PicturePane::decode()
{
    const QPixmap pixmap =
        pictures::picture(pictures::itemOf(m_positionIndex), devicePixelRatioF());
    if (pixmap.isNull())
        return;
    setPixmap(pixmap);
    m_decoded = true;
}

#include "quiz/PositionCatalogue.h"

#include <QCoreApplication>

namespace quiz {

const std::array<Position, PositionCount> PositionCatalogue{{
    {QT_TRANSLATE_NOOP("Quiz", "Bird In Hand"), 1222, u"birdinhand.jpg",
     QT_TRANSLATE_NOOP("Quiz", "You have both known loss, and for one of you this may be a second "
                               "chance at love. In each "
                               "other's arms you feel safe, and every night together is a quiet "
                               "thank-you for having found "
                               "each other.")},
    {QT_TRANSLATE_NOOP("Quiz", "Classic Spoons"), 2212, u"classicspoons.jpg",
     QT_TRANSLATE_NOOP(
         "Quiz",
         "Yours is an easy, well-balanced match. Each of you senses what the other wants before a "
         "word is said, and the bond you share runs deeper than others may ever grasp.")},
    {QT_TRANSLATE_NOOP("Quiz", "Dormimos"), 2211, u"dormimos.jpg",
     QT_TRANSLATE_NOOP(
         "Quiz",
         "At first glance you two look like a mismatched pair. Yet you give each other room to be "
         "yourselves, and it is exactly your contrast that holds you together.")},
    {QT_TRANSLATE_NOOP("Quiz", "Excalibur"), 1112, u"excalibur.jpg",
     QT_TRANSLATE_NOOP(
         "Quiz",
         "You make a handsome pair. You may cross swords now and then, but even in the middle of a "
         "quarrel neither of you forgets that you belong together.")},
    {QT_TRANSLATE_NOOP("Quiz", "Fireman's Carry"), 2121, u"firemanscarry.jpg",
     QT_TRANSLATE_NOOP(
         "Quiz",
         "You are completely devoted to each other and trust each other without reserve. The rest "
         "of the world matters less, and outsiders may find you hard to get close to.")},
    {QT_TRANSLATE_NOOP("Quiz", "Paper Dolls"), 1211, u"paperdolls.jpg",
     QT_TRANSLATE_NOOP(
         "Quiz",
         "You two need to feel each other near. Time apart makes you restless, and nothing settles "
         "you like lying side by side at the end of the day.")},
    {QT_TRANSLATE_NOOP("Quiz", "Pinching Koala and Tree"), 1212, u"pinchingkoalaandtree.jpg",
     QT_TRANSLATE_NOOP("Quiz", "You are an adaptable, harmonious couple, and the easy way you have "
                               "together inspires your "
                               "friends. No wonder your diary is always full of invitations.")},
    {QT_TRANSLATE_NOOP("Quiz", "Running Man"), 2222, u"runningman.jpg",
     QT_TRANSLATE_NOOP(
         "Quiz", "One of you may doubt how committed the other really is, and trust does not come "
                 "easily to "
                 "you. Talk things through, or small misunderstandings may grow into big ones.")},
    {QT_TRANSLATE_NOOP("Quiz", "Tandem Cycle"), 1221, u"tandemcycle.jpg",
     QT_TRANSLATE_NOOP("Quiz", "You are a carefree, cheerful pair with few inhibitions. When "
                               "trouble comes you meet it with "
                               "a smile, keep pedalling together and never give up.")},
    {QT_TRANSLATE_NOOP("Quiz", "Tetherball"), 2112, u"tetherball.jpg",
     QT_TRANSLATE_NOOP("Quiz", "One of you is a free spirit and the other is more restrained. The "
                               "compromise you have found "
                               "works beautifully and brings out the best in both of you.")},
    {QT_TRANSLATE_NOOP("Quiz", "The Bubble Blower"), 2111, u"thebubbleblower.jpg",
     QT_TRANSLATE_NOOP(
         "Quiz",
         "You are always hunting for something new, in food, in clothes and in the way you live. "
         "Through all the changes, your partner is the one thing that stays the same.")},
    {QT_TRANSLATE_NOOP("Quiz", "The Cliffhanger"), 2122, u"thecliffhanger.jpg",
     QT_TRANSLATE_NOOP(
         "Quiz",
         "This is the pose that follows a quarrel or a difference of opinion. For now each of you "
         "keeps to your own side and waits for time to mend things. It will.")},
    {QT_TRANSLATE_NOOP("Quiz", "The Colon"), 1111, u"thecolon.jpg",
     QT_TRANSLATE_NOOP(
         "Quiz",
         "Neither of you is at ease in a crowd, and you are both happiest away from company. With "
         "each other, though, you feel surprisingly relaxed.")},
    {QT_TRANSLATE_NOOP("Quiz", "The Seatbelt"), 1122, u"theseatbelt.jpg",
     QT_TRANSLATE_NOOP("Quiz", "You are a loving, happy couple who trust each other completely. "
                               "You sleep long and soundly, "
                               "feeling safe in each other's care.")},
    {QT_TRANSLATE_NOOP("Quiz", "The Springloader"), 2221, u"thespringloader.jpg",
     QT_TRANSLATE_NOOP(
         "Quiz",
         "You two are always after something new. You also have a knack for giving old things a "
         "fresh use, and that spirit keeps your life together lively.")},
    {QT_TRANSLATE_NOOP("Quiz", "Toboggan"), 1121, u"toboggan.jpg",
     QT_TRANSLATE_NOOP(
         "Quiz",
         "You race to be first at everything, and the contest keeps you both sharp. Just take care "
         "that the race does not pull you in different directions.")},
}};

QString positionName(int positionIndex)
{
    if (positionIndex < 0 || positionIndex >= PositionCount)
        return {};
    return QCoreApplication::translate("Quiz", PositionCatalogue[std::size_t(positionIndex)].name);
}

QString positionInterpretation(int positionIndex)
{
    if (positionIndex < 0 || positionIndex >= PositionCount)
        return {};
    return QCoreApplication::translate(
        "Quiz", PositionCatalogue[std::size_t(positionIndex)].interpretation);
}

std::optional<int> positionIndexForCode(int code)
{
    for (int i = 0; i < PositionCount; ++i) {
        if (PositionCatalogue[std::size_t(i)].resultCode == code)
            return i;
    }
    return std::nullopt;
}

} // namespace quiz

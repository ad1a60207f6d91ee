// Scrambling of stored settings text, both ways, with arbitrary UTF-16.
// Scrambling keeps exactly the characters it can carry (codes 0 to 255 - offset), in
// order, each within Latin-1, and unscrambling gives them back; unscrambling keeps
// exactly the characters from the offset to 255. Text over the length limit gives
// empty text both ways.

#include "FuzzSupport.h"
#include "settings/Settings.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using settings::ScrambleMaxLength;
using settings::ScrambleOffset;

namespace {

QString keptWithin(const QString &text, int low, int high)
{
    QString kept;
    for (const QChar ch : text) {
        if (ch.unicode() >= low && ch.unicode() <= high)
            kept.append(ch);
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text(reinterpret_cast<const QChar *>(data), qsizetype(size / sizeof(QChar)));
    const QString scrambled = settings::ScrambleText(text);
    const QString unscrambled = settings::UnscrambleText(text);

    if (text.size() > ScrambleMaxLength) {
        fuzz::require(scrambled.isEmpty() && unscrambled.isEmpty(), "over-long text gives empty",
                      scrambled.size(), 0);
        return 0;
    }
    const QString carried = keptWithin(text, 0, 0xff - ScrambleOffset);
    fuzz::require(settings::UnscrambleText(scrambled) == carried,
                  "unscrambling a scrambled text gives back every character it carries",
                  settings::UnscrambleText(scrambled), carried);
    fuzz::require(scrambled.size() == carried.size() &&
                      keptWithin(scrambled, ScrambleOffset, 0xff) == scrambled,
                  "scrambled text holds one Latin-1 character per carried one", scrambled, carried);
    const QString readable = keptWithin(text, ScrambleOffset, 0xff);
    fuzz::require(settings::ScrambleText(unscrambled) == readable,
                  "scrambling an unscrambled text gives back every character it read",
                  settings::ScrambleText(unscrambled), readable);
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

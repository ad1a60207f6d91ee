#pragma once

#include <QStringList>

namespace platform {

// The families to ask for where the design wants Verdana, most wanted first.
//
// On Linux and the BSDs the first of Verdana, DejaVu Sans (which shares Verdana's wide,
// open design), Bitstream Vera Sans and Tahoma that is installed, looked up once in the list
// of installed families: a family the system lacks would send every new font through
// fontconfig's whole list of substitutes again, a costly search at start-up, and asking for
// each family by name would run that search once more for every name.
//
// On Windows all of them, in that order, for Qt to match one after the other: Windows
// matches a family by name without a list of substitutes to run through. Verdana and
// Tahoma, its narrower sister, come with every Windows; under Wine, which has neither,
// DejaVu Sans stands in, and whatever fits in Verdana fits in Tahoma.
QStringList verdanaFamilies();

} // namespace platform

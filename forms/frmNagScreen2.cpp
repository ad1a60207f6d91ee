#include "forms/frmNagScreen2.h"

#include "shell/Shutdown.h"

void showFarewellScreen()
{
    modHelp::UnloadAllAndEnd();
}

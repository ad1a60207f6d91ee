#pragma once

// The farewell screen shown once the quiz window has closed.
void showFarewellScreen();

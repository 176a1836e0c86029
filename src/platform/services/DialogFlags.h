#pragma once
// Option bits of the common dialogs (the cdl… constants) and their errors.
#include <cstdint>

namespace tw::services {

enum CommonDialogFlags : int32_t {
  // File dialogs.
  cdlOFNReadOnly = 0x1,
  cdlOFNOverwritePrompt = 0x2,
  cdlOFNHideReadOnly = 0x4,
  cdlOFNNoChangeDir = 0x8,
  cdlOFNNoValidate = 0x100,
  cdlOFNAllowMultiselect = 0x200,
  cdlOFNPathMustExist = 0x800,
  cdlOFNFileMustExist = 0x1000,
  cdlOFNCreatePrompt = 0x2000,
  cdlOFNExplorer = 0x80000,
  // Colour dialog.
  cdlCCRGBInit = 0x1,
  cdlCCFullOpen = 0x2,
  cdlCCPreventFullOpen = 0x4,
  // Font dialog.
  cdlCFScreenFonts = 0x1,
  cdlCFPrinterFonts = 0x2,
  cdlCFBoth = 0x3,
  cdlCFEffects = 0x100,
  cdlCFTTOnly = 0x40000,
};

// The font dialog shown without screen or printer fonts asked for.
inline constexpr int kErrNoFonts = 24574;

}  // namespace tw::services

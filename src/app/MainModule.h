#pragma once
// The start-up routines of the main window's module.
#include <QString>
#include <cstdint>

namespace tw::forms {
class ScrollBar;
}

namespace tw::app {

// Lists the typefaces of the typeface service: each name goes into the text form's font box
// CDC2.Combo1 and then into the font chooser's hidden list CDC10.List1 (both sorted, a name
// given twice stands twice). The first name creates and loads both forms.
void ListTypefaces();
// A face name as the font record holds it: cut before a NUL, and cut at a character boundary
// so that it takes at most 31 bytes in the ANSI code page (GBK).
QString RecordedFaceName(const QString& faceName);
inline constexpr int kFaceNameBytes = 31;

// Ends the program at once (退出, the main window's close box, the rosette form's "退出"): every
// window goes without its own close or unload handling; nothing is asked or saved.
void EndAtOnce();

// Shared variables, caption, layers, bevelled frames, text labels, font chooser rows.
void InitMainWindow();
// The five work folders under AppPath; a folder that cannot be made is passed over.
void CreateWorkFolders();

// The work folders, in the order they are made (joined to AppPath).
inline constexpr const char* kWorkFolders[] = {
    "\\收藏外部图片", "\\贴图图片文件", "\\保存图文文件", "\\保存设计的图片", "\\Qelnor图文另时文件",
};
// The style folders of the two layers (not made by the program).
inline constexpr const char* kMainStyleFolder = "\\Qelnor图文文件\\正文本样式";
inline constexpr const char* kSecondStyleFolder = "\\Qelnor图文文件\\副文本样式";
inline constexpr const char* kPicturePattern = "*.bmp;*.jpg;*.gif";
// AppPath joined to the style folder of layer 0 (main) or 1 (secondary).
QString StyleFolder(int16_t layer);

// Sets a size bar to a layer size in pixels (rounded half to even); a size the bar refuses
// (outside its range or a 16-bit integer) leaves the bar, its caption and the layer as they
// were. The bar's Change follows when the value differs.
void SetSizeBar(forms::ScrollBar& bar, double pixels);

}  // namespace tw::app

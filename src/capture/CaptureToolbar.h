#pragma once
// The capture's toolbar and options bar as tables: the nine buttons (index, tooltip, command,
// where the icon and the hover frame sit) and the sixteen colours of the palette.
#include <QImage>
#include <QString>

#include "capture/Annotation.h"
#include "platform/raster/Color.h"

namespace tw::capture {

enum class ButtonCommand { Tool, Undo, Redo, SaveAndClose, Close, CopyAndClose };

struct ToolbarButton {
  int index;              // Image2(index)
  const char16_t* tip;    // the tooltip text (a tool's name)
  ButtonCommand command;
  Tool tool;              // for ButtonCommand::Tool
  int iconX, iconY;       // twips inside the toolbar
  int hoverX, hoverY;
};

// Left to right.
inline constexpr ToolbarButton kToolbarButtons[] = {
    {7, u"添加矩形", ButtonCommand::Tool, Tool::Rectangle, 100, 75, 80, 45},
    {6, u"添加椎圆", ButtonCommand::Tool, Tool::Ellipse, 480, 75, 450, 45},
    {5, u"添加文字", ButtonCommand::Tool, Tool::Text, 860, 75, 820, 45},
    {4, u"添加箭头", ButtonCommand::Tool, Tool::Arrow, 1220, 75, 1200, 45},
    {0, u"撤销", ButtonCommand::Undo, Tool::None, 1700, 75, 1670, 45},
    {8, u"重做", ButtonCommand::Redo, Tool::None, 2070, 75, 2040, 45},
    {2, u"保存", ButtonCommand::SaveAndClose, Tool::None, 2440, 75, 2410, 45},
    {3, u"退出截屏", ButtonCommand::Close, Tool::None, 2900, 75, 2870, 45},
    {1, u"复制退出", ButtonCommand::CopyAndClose, Tool::None, 3270, 75, 3240, 45},
};
inline constexpr int kToolbarButtonCount = 9;

// The row of button Image2(index); null for an index that is not a button.
const ToolbarButton* FindToolbarButton(int index);
// The tool's name as its toolbar button shows it ("添加矩形", "添加椎圆", "添加文字",
// "添加箭头"; empty for none).
QString ToolName(Tool tool);

// Pcolor(0) to Pcolor(15): the top row 0 … 7, the bottom row 8 … 15.
inline constexpr raster::Color kPalette[16] = {
    0x000000, 0x808080, 0x0000C0, 0x00C0C0, 0x008000, 0x800000, 0x800080, 0x808000,
    0xFFFFFF, 0xC0C0C0, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFF0000, 0xFF00FF, 0xFFFF00,
};
// The colour every capture starts with (red).
inline constexpr raster::Color kStartColour = 0x0000FF;

// The 16 × 16 icon of button Image2(index).
QImage ToolbarIcon(int index);
// The size box's face: 0 normal, 1 under the pointer, 2 pressed.
QImage SizeBoxFace(int state);

}  // namespace tw::capture

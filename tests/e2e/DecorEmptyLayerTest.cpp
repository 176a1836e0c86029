// Every decoration dialog on a layer the size bars have made empty (0 × 0 pixels): each opens
// from its menu item, previews, applies and closes, and the layer stays empty.
#include <QAbstractButton>
#include <QStyle>

#include "DecorE2e.h"
#include "decor/CDC5.h"
#include "decor/CDC7.h"
#include "decor/CDC8.h"

namespace {

using e2e::MainLayer;
using e2e::ProgramTest;

// The dialog's visible button with the caption.
QWidget* Button(tw::forms::Form& dialog, const QString& caption) {
  // findChildren searches the whole window, so hidden buttons are found too. Only a visible button
  // whose caption matches exactly is returned, and the result is null when none matches.
  for (auto* b : dialog.window()->findChildren<QAbstractButton*>())
    if (b->isVisible() && b->text() == caption) return b;
  return nullptr;
}

TEST_F(ProgramTest, DecorationDialogsOnAnEmptyLayer) {
  ASSERT_TRUE(e2e::WaitShown(MainLayer().widget()));
  // Both picture folders get a small bands picture, so any dialog that lists or loads a file from
  // them finds one.
  for (const char* folder : {"\\贴图图片文件", "\\纹理图片"})
    e2e::SavePicture(folder, "a.bmp", e2e::Bands(37, 23));
  // Height and width dragged down to nothing.
  tw::app::CDC1& main = tw::app::Cdc1();
  // Each size bar's thumb is dragged from its centre to x = -80, past the trough's left end. The
  // bar therefore stops at its minimum whatever its range, and the asserts below check that this
  // leaves the layer at 0 × 0.
  for (tw::forms::HScrollBar* bar : {&main.HScroll1, &main.HScroll2}) {
    QWidget* w = bar->widget();
    const QRect thumb = e2e::ScrollBarPart(w, QStyle::SC_ScrollBarSlider);
    e2e::Drag(w, thumb.center(), QPoint(-80, thumb.center().y()));
  }
  ASSERT_EQ(MainLayer().width(), 0);
  ASSERT_EQ(MainLayer().height(), 0);

  // The dialogs are held by reference to their single instances, and several rows share Cdc5, so
  // the same form is opened again for each of those menu items.
  const struct {
    const char* top;
    const char* item;
    tw::forms::Form& dialog;
  } items[] = {
      {"背景", "渐变色背景", tw::decor::Cdc5()}, {"背景", "浑圆背景", tw::decor::Cdc5()},
      {"背景", "添加纹理", tw::decor::Cdc8()},   {"边框", "插入边框", tw::decor::Cdc7()},
      {"特效", "插入线条", tw::decor::Cdc5()},   {"特效", "插入圆形", tw::decor::Cdc5()},
      {"特效", "插入波浪条", tw::decor::Cdc5()}, {"特效", "插入百页窗", tw::decor::Cdc5()},
      {"特效", "马赛克", tw::decor::Cdc5()},     {"变形", "平行扭曲", tw::decor::Cdc5()},
      {"变形", "上下扭曲", tw::decor::Cdc5()},   {"变形", "重叠", tw::decor::Cdc5()},
      {"变形", "平铺", tw::decor::Cdc5()},       {"图像", "粘贴图片", tw::decor::Cdc8()},
  };
  for (const auto& it : items) {
    SCOPED_TRACE(it.item);
    tw::forms::Form& d = it.dialog;
    bool drove = false;
    // The drive is armed before the menu click because that click returns only after the modal
    // dialog's loop has ended. The steps run inside that loop, and if the dialog never shows
    // modally, drove stays false.
    e2e::DriveWhenShown(d, [&] {
      drove = true;
      for (const char* caption : {"预 览", "确 定"}) {
        QWidget* b = Button(d, QString::fromUtf8(caption));
        // An ASSERT here leaves only the lambda; DriveWhenShown then reports the dialog that was
        // left open and hides it.
        ASSERT_NE(b, nullptr) << caption;
        e2e::Click(b, e2e::Centre(b));
        e2e::Settle(100);
      }
    });
    e2e::ClickMenu(QString::fromUtf8(it.top), QString::fromUtf8(it.item));
    EXPECT_TRUE(drove);
    EXPECT_FALSE(d.visible());
    // The layer's size is checked after every item, so one dialog that resizes the empty layer
    // fails on its own row.
    EXPECT_EQ(MainLayer().width(), 0);
    EXPECT_EQ(MainLayer().height(), 0);
  }
}

}  // namespace

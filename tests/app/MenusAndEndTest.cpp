// The main window's menus and the end of the program (the toolbar: ToolbarTest.cpp).
#include <set>

#include "AppFixture.h"
#include "app/MainMenus.h"
#include "effects/EffectTable.h"
#include "text/CDC2.h"

namespace {

using twtest::AppTest;

QStringList Captions(const tw::forms::Menu& m) {
  QStringList out;
  for (const tw::forms::Menu* item : m.items()) out << item->caption();
  return out;
}

TEST_F(AppTest, MenuBarShowsTheMenusInOrder) {
  tw::app::CDC1& f = Start();
  QStringList top;
  for (const auto& m : f.menus())
    if (!m->parentMenu()) top << m->caption();
  EXPECT_EQ(top, QStringList({"文件", "编辑", "图像", "文本", "色彩", "过滤器", "滤镜", "变形", "背景",
                              "边框", "特效", "图案", "关于"}));
}

TEST_F(AppTest, MenusHoldTheirItemsInOrder) {
  tw::app::CDC1& f = Start();
  const QString sep = QStringLiteral("-");
  struct Case {
    const char* menu;
    QStringList items;
  };
  const Case cases[] = {
      {"文件", {"新建层文本图像", sep, "打开正文本图像(*.tqw;*.bmp)", "打开副文本图像(*.tqw;*.bmp)", sep,
                "保存正文本图像(*.tqw;*.bmp)", "保存副文本图像(*.tqw;*.bmp)", sep, "保存图片",
                "另存当前图片(bmp;jpg;jif;PNG;TIFF)", sep, "打印层文本图像", sep, "退出"}},
      {"编辑", {"撤消", "不撤", sep, "剪裁"}},
      {"图像", {"清除当前图像", sep, "取消复制", "缩放复制", sep, "粘贴图片"}},
      {"文本", {"正文本", "副文本", "编辑文本", "多行文本"}},
      {"变形", {"水平交换", "垂直交换", sep, "左部对称", "右部对称", "上部对称", "下部对称", sep,
                "平行扭曲", "上下扭曲", sep, "重叠", sep, "平铺"}},
      {"背景", {"渐变色背景", "浑圆背景", "添加纹理"}},
      {"边框", {"插入边框"}},
      {"特效", {"插入线条", "插入圆形", "插入波浪条", sep, "插入百页窗", sep, "马赛克"}},
      {"图案", {"制作图案"}},
      {"关于", {"Qelnor软件"}},
      {"色彩", {"减去红色", "减去黄色", "减去兰色", sep, "颜色反转", "多色反转", sep, "换色", sep, "灰阶",
                sep, "轻度加亮", "重度加亮", sep, "轻度加暗", "重度加暗", sep, "增加色彩", sep, "减少颜色",
                sep, "黑与白"}},
      {"多色反转", {"红兰反转", "红黄反转", "黄兰反转"}},
      {"换色", {"RGB --> RBG", "RGB --> GRB", "RGB --> GBR", "RGB --> BRG", "RGB --> BGR"}},
      {"增加色彩", {" 全部", "红色", "黄色", "兰色"}},
      {"减少颜色", {"全色加暗", "增红", "增兰", "增黄"}},
      {"黑与白", {"黑与白1", "黑与白2", "黑与白3", "黑与白纹理1", "黑与白纹理2", "黑与白纹理3",
                  "黑与白纹理4", "黑与白纹理5", "黑与白纹理6", "黑与白纹理7"}},
      {"过滤器", {"雕刻", "保留色雕刻", sep, "浮雕", "重度浮雕", sep, "弥漫", sep, "版画", sep, "像素化",
                  sep, "柔化", "更多柔化", sep, "轮廓", "魔法力", "连接轮廓", sep, "增加噪点",
                  "增加更多噪点", sep, "增加雾", "增加更多雾", sep, "亮度反转"}},
      {"保留色雕刻", {"保留红色雕刻", "保留黄色雕刻", "保留兰色雕刻"}},
      {"弥漫", {"弥漫 X2", "弥漫 X4", "弥漫 X8", "弥漫 X16"}},
      {"像素化", {"2倍像素化", "4倍像素化", "8倍像素化", "16倍像素化"}},
      {"魔法力", {"魔法力1", "魔法力2", "魔法力3"}},
      {"滤镜", {"保留紫色反转", "保留绿色反转", "保留黑白色反转", "不保留任何色减色", "保留兰色反转",
                "保留黄色反转", "保留红兰色反转", "保留黄兰色反转", "保留亮度反转", "保留兰色反转",
                "保留灰色反转", "保留红色反转", "保留全色减背景色", "减红加兰色", "曝光反转", "曝光", sep,
                "减色", sep, "重度减色"}},
      {"减色", {"加红减色", "加黄减色", "加兰减色", "全减色", "加紫减色"}},
      {"重度减色", {"加红减色", "加兰减色", "加黄减色", "灰色"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Captions(f.menu(QString::fromUtf8(c.menu))), c.items) << c.menu;
  EXPECT_EQ(f.menu("图案组1").caption(), "制作图案");
  EXPECT_EQ(f.menu("mnuInfo").caption(), "Qelnor软件");
  EXPECT_EQ(f.menu("mnuCopyScaled").caption(), "缩放复制");
}

TEST(MainMenuTable, EveryEffectCodeHasOneItemAndEveryItemAnAction) {
  std::set<int> codes;
  std::set<QString> names;
  std::map<QString, int> nextOrder;
  for (const tw::app::MenuRow& row : tw::app::MainMenuTable()) {
    if (row.code >= 0) {
      EXPECT_TRUE(codes.insert(row.code).second) << row.code;
      EXPECT_EQ(row.name, QString::fromUtf8(tw::effects::FindEffect(row.code)->item));
    }
    EXPECT_TRUE(names.insert(row.name).second) << row.name.toStdString();
    EXPECT_EQ(row.order, nextOrder[row.parent]++) << row.name.toStdString();
  }
  EXPECT_EQ(codes.size(), 82u);
  // Items without a submenu do something (a code or a handler).
  std::set<QString> parents;
  for (const auto& row : tw::app::MainMenuTable()) parents.insert(row.parent);
  for (const auto& row : tw::app::MainMenuTable())
    if (!row.isSeparator() && !parents.count(row.name)) {
      EXPECT_TRUE(row.code >= 0 || row.handler) << row.name.toStdString();
    }
}

// A window with close and unload handling of its own, to see that ending runs none of it.
class WatchedForm : public tw::forms::Form {
 public:
  WatchedForm() : Form(QStringLiteral("Watched")) {}
  int queries = 0, unloads = 0;
  void Form_QueryUnload(int&, int) override { ++queries; }
  void Form_Unload(int&) override { ++unloads; }
};

TEST_F(AppTest, ExitEndsAtOnceWithoutAnyWindowsCloseHandling) {
  tw::app::CDC1& f = Start();
  WatchedForm watched;
  watched.Show();
  f.menu(QStringLiteral("退出")).userClick();
  EXPECT_EQ(services.programEnd.requests(), 1u);
  EXPECT_EQ(watched.queries, 0);
  EXPECT_EQ(watched.unloads, 0);
  EXPECT_FALSE(watched.visible());
  EXPECT_FALSE(f.visible());
  EXPECT_TRUE(services.messages.shown().empty());
}

TEST_F(AppTest, ClosingTheWindowWithTheTextFormOpenEndsWithoutAQuestion) {
  tw::app::CDC1& f = Start();
  f.Label1.userClick();
  ASSERT_TRUE(tw::text::Cdc2().visible());
  WatchedForm watched;
  watched.Show();
  f.userClose();
  EXPECT_EQ(services.programEnd.requests(), 1u);
  EXPECT_EQ(watched.queries, 0);
  EXPECT_FALSE(tw::text::Cdc2().visible());
  EXPECT_TRUE(services.messages.shown().empty());
}

}  // namespace

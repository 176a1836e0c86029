// Start-up of the main window: shared state, caption, layers, text labels, the font lists
// and the font chooser's rows, the work folders.
#include <QDir>
#include <QFile>

#include "AppFixture.h"
#include "app/MainModule.h"
#include "app/TextLabels.h"
#include "text/CDC10.h"
#include "text/CDC2.h"

namespace {

using tw::app::Cdc1;
using tw::app::Shared;
using twtest::AppTest;

TEST_F(AppTest, StartUpLeavesTheWindowAsTheProgramShowsIt) {
  tw::app::CDC1& f = Start();
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.caption(), "Ornavel3.9.6");
  EXPECT_EQ(f.Label1.caption(), "编辑文本");
  EXPECT_EQ(f.Label4.caption(), "新图像文件");
  EXPECT_EQ(f.Label3.caption(), "");
  EXPECT_EQ(f.Label7.caption(), "581像素");
  EXPECT_EQ(f.Label8.caption(), "870像素");
  EXPECT_EQ(f.HScroll1.value(), 581);
  EXPECT_EQ(f.HScroll2.value(), 870);
  EXPECT_EQ(Shared().AppPath, folder.path());
  EXPECT_EQ(Shared().DocFileName, "Qelnor图文文件.tqw");
  // The browsed-picture box holds no picture yet: its design size.
  EXPECT_EQ(Shared().PicWidth, 25);
  EXPECT_EQ(Shared().PicHeight, 22);
  EXPECT_FALSE(f.Shape1.visible());
  EXPECT_TRUE(services.messages.shown().empty());
}

TEST_F(AppTest, BlendTableHoldsTheTenConstantOpacities) {
  Start();
  const std::array<int32_t, 10> expected = {0x1A0000, 0x330000, 0x4D0000, 0x660000, 0x800000,
                                            0x990000, 0xB30000, 0xCC0000, 0xE60000, 0xFF0000};
  EXPECT_EQ(Shared().BlendTable, expected);
}

TEST_F(AppTest, MainLayerIsCurrentAndBothLayersArePlaced) {
  tw::app::CDC1& f = Start();
  EXPECT_EQ(Shared().CurLayer, 0);
  EXPECT_TRUE(f.Pic1[0].visible());
  EXPECT_FALSE(f.Pic1[1].visible());
  // InitMainWindow put both at (165, 50); the first layout placed the current one from the
  // scroll bars' values (1, 1).
  EXPECT_EQ(f.Pic1[1].left(), 165);
  EXPECT_EQ(f.Pic1[1].top(), 50);
  EXPECT_EQ(f.Pic1[0].left(), 166);
  EXPECT_EQ(f.Pic1[0].top(), 51);
  EXPECT_EQ(f.Pic1[0].width(), 870);
  EXPECT_EQ(f.Pic1[0].height(), 581);
  EXPECT_EQ(f.Pic1[1].width(), 580);
  EXPECT_EQ(f.Pic1[1].height(), 362);
  EXPECT_EQ(f.Label9.caption(), "1--|1");
}

TEST_F(AppTest, TwoHundredTextLabelsCarryTheirDefaults) {
  tw::app::CDC1& f = Start();
  struct Layer {
    tw::forms::ControlArray<tw::forms::Label>& text;
    tw::forms::ControlArray<tw::forms::Label>& shadow;
    QString prefix;
    uint32_t textColour, shadowColour;
  };
  Layer layers[2] = {{f.Lab0, f.SLab0, QStringLiteral("文本样式"), 0xF5A038, 0x8080FF},
                     {f.Lab1, f.SLab1, QStringLiteral("副文本样式"), 0x1766E8, 0xC99E3D}};
  for (int l = 0; l < 2; ++l) {
    Layer& layer = layers[l];
    EXPECT_EQ(layer.text.Count(), 50);
    EXPECT_EQ(layer.shadow.Count(), 50);
    for (int i = 0; i < 50; ++i) {
      SCOPED_TRACE(testing::Message() << "layer " << l << " slot " << i);
      tw::forms::Label& t = layer.text[i];
      tw::forms::Label& s = layer.shadow[i];
      const QString caption = layer.prefix + QString::asprintf("%02d", i);
      EXPECT_FALSE(t.visible());
      EXPECT_FALSE(s.visible());
      EXPECT_EQ(t.caption(), caption);
      EXPECT_EQ(s.caption(), caption);
      EXPECT_EQ(t.fontName(), "宋体");
      EXPECT_EQ(t.fontSize(), 12.0f);
      EXPECT_FALSE(t.fontBold() || t.fontItalic() || t.fontUnderline());
      EXPECT_EQ(t.foreColor(), layer.textColour);
      EXPECT_EQ(s.foreColor(), layer.shadowColour);
      EXPECT_EQ(t.left(), 10);
      EXPECT_EQ(t.top(), 20 * i);
      EXPECT_EQ(s.left(), 12);
      EXPECT_EQ(s.top(), 20 * i + 2);
      EXPECT_EQ(&t.container(), static_cast<tw::forms::Container*>(&f.Pic1[l]));
      EXPECT_EQ(&s.container(), static_cast<tw::forms::Container*>(&f.Pic1[l]));
      EXPECT_EQ(Shared().ShadowOffX[l][i], 2);
      EXPECT_EQ(Shared().ShadowOffY[l][i], 2);
    }
  }
  // Each text label stands in front of its shadow (later in its layer's stacking order).
  for (int l = 0; l < 2; ++l) {
    const auto& kids = f.Pic1[l].children();
    for (int i = 0; i < 50; ++i) {
      const auto text = std::find(kids.begin(), kids.end(), &layers[l].text[i]);
      const auto shadow = std::find(kids.begin(), kids.end(), &layers[l].shadow[i]);
      ASSERT_TRUE(text != kids.end() && shadow != kids.end());
      EXPECT_GT(text - kids.begin(), shadow - kids.begin()) << l << " " << i;
    }
  }
  // Slot 49 of the secondary layer lies below a 581-pixel layer.
  EXPECT_EQ(f.Lab1[49].top(), 980);
}

TEST_F(AppTest, ResetTextLabelsUndoesEditsOfLabelsAndOffsets) {
  tw::app::CDC1& f = Start();
  f.Lab0[7].setVisible(true);
  f.Lab0[7].setCaption(QStringLiteral("你好"));
  f.Lab0[7].Move(300, 40);
  f.SLab1[3].setVisible(true);
  Shared().ShadowOffX[1][3] = -10;
  Shared().ShadowOffY[0][7] = 9;
  Shared().DocFileName = QStringLiteral("x.tqw");
  f.Label4.setCaption(QStringLiteral("x.tqw"));
  tw::app::ResetTextLabels();
  EXPECT_FALSE(f.Lab0[7].visible());
  EXPECT_EQ(f.Lab0[7].caption(), "文本样式07");
  EXPECT_EQ(f.Lab0[7].left(), 10);
  EXPECT_EQ(f.Lab0[7].top(), 140);
  EXPECT_EQ(f.SLab0[7].left(), 12);
  EXPECT_EQ(f.SLab0[7].top(), 142);
  EXPECT_FALSE(f.SLab1[3].visible());
  EXPECT_EQ(Shared().ShadowOffX[1][3], 2);
  EXPECT_EQ(Shared().ShadowOffY[0][7], 2);
  EXPECT_EQ(Shared().DocFileName, "Qelnor图文文件.tqw");
  EXPECT_EQ(f.Label4.caption(), "Qelnor图文文件.tqw");
}

TEST_F(AppTest, TypefacesGoIntoBothSortedListsAsListed) {
  const QString longName = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcde");  // 31 characters
  Start({QStringLiteral("Zeta"), longName, QStringLiteral("@宋体"), QStringLiteral("Zeta"),
         QStringLiteral("Alpha")});
  const QStringList expected = {QStringLiteral("@宋体"), longName, QStringLiteral("Alpha"),
                                QStringLiteral("Zeta"), QStringLiteral("Zeta")};
  tw::text::CDC2& t = tw::text::Cdc2();
  tw::text::CDC10& c = tw::text::Cdc10();
  ASSERT_EQ(t.Combo1.listCount(), 5);
  ASSERT_EQ(c.List1.listCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(t.Combo1.list(i), expected[i]) << i;
    EXPECT_EQ(c.List1.list(i), expected[i]) << i;
  }
  // Both forms exist, loaded and hidden.
  EXPECT_TRUE(t.isLoaded());
  EXPECT_FALSE(t.visible());
  EXPECT_TRUE(c.isLoaded());
  EXPECT_FALSE(c.visible());
}

// The chooser's rows for 0, 18 and 120 typefaces.
class FontChooserRows : public AppTest, public testing::WithParamInterface<int> {};

TEST_P(FontChooserRows, OneRowPerTypefaceInListOrder) {
  const int n = GetParam();
  QStringList names;
  for (int i = n - 1; i >= 0; --i) names << QStringLiteral("Face%1").arg(i, 3, 10, QLatin1Char('0'));
  Start(names);
  tw::text::CDC10& c = tw::text::Cdc10();
  EXPECT_EQ(c.Label2.caption(), QStringLiteral("字体总数: %1").arg(n));
  EXPECT_EQ(c.Label1.Count(), std::max(n, 1));
  EXPECT_EQ(c.VScroll1.min(), 0);
  EXPECT_EQ(c.VScroll1.max(), 18 - n);  // the view holds 18 rows
  EXPECT_EQ(c.Label1[0].backColor(), 0xFF0000u);
  EXPECT_EQ(c.Label1[0].height(), 19);
  EXPECT_EQ(c.Picture2.left(), 0);
  EXPECT_EQ(c.Picture2.top(), 0);
  EXPECT_EQ(c.Picture2.height(), 19 * std::max(n, 1));  // with no face, room for the design row
  EXPECT_EQ(c.Picture2.width(), c.Picture1.scaleWidth() - 1);
  for (int i = 0; i < n; ++i) {
    const QString name = QStringLiteral("Face%1").arg(i, 3, 10, QLatin1Char('0'));
    auto row = c.Label1[i];
    ASSERT_EQ(row.caption(), name);
    ASSERT_EQ(row.fontName(), name);
    ASSERT_EQ(row.fontSize(), 9.75f);
    ASSERT_EQ(row.top(), 19 * i);
    ASSERT_EQ(row.left(), 0);
    ASSERT_TRUE(row.visible());
    if (i > 0) {
      ASSERT_EQ(row.backColor(), c.NormalBack);
    }
  }
  const QString first = n > 0 ? QStringLiteral("Face000") : QString();
  EXPECT_EQ(c.Label4.caption(), first);
  EXPECT_EQ(c.Label3.caption(), "abcdefghijklmnopqrstuvwxyz\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n"
                                "Qelnor0 1 2 3 4 5 6 7 8 9");
  if (n > 0) EXPECT_EQ(c.Label3.fontName(), first);
  else EXPECT_EQ(c.Label1[0].fontName(), "MS Sans Serif");  // no name: row 0 unchanged
}

INSTANTIATE_TEST_SUITE_P(Counts, FontChooserRows, testing::Values(0, 18, 120));

TEST_F(AppTest, ChooserScrollMovesTheRowsUp) {
  QStringList names;
  for (int i = 0; i < 40; ++i) names << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
  Start(names);
  tw::text::CDC10& c = tw::text::Cdc10();
  c.VScroll1.setValue(-22);  // the last value: the last row in the view's last row
  EXPECT_EQ(c.Picture2.top(), -22 * 19);
  EXPECT_EQ(c.Label1[39].top() + c.Picture2.top() + 19, 18 * 19);
}

TEST_F(AppTest, WorkFoldersAreMadeUnderTheProgramFolder) {
  QDir(folder.path()).mkdir(QStringLiteral("贴图图片文件"));  // one exists already
  Start();
  for (const char* name : {"收藏外部图片", "贴图图片文件", "保存图文文件", "保存设计的图片",
                           "Qelnor图文另时文件"})
    EXPECT_TRUE(QDir(folder.file(QString::fromUtf8(name))).exists()) << name;
  // The style folders are not made.
  EXPECT_FALSE(QDir(folder.file(QStringLiteral("Qelnor图文文件"))).exists());
}

TEST_F(AppTest, StartUpGoesOnSilentlyWhereFoldersCannotBeMade) {
  // A program folder that is a file (no folder can be made in it), then one the system keeps
  // read-only even for the superuser.
  const QString file = folder.file(QStringLiteral("program"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  for (const QString& appPath : {file, QStringLiteral("/proc/self")}) {
    SCOPED_TRACE(appPath.toStdString());
    CloseAll();
    tw::app::SetApplicationFolder(appPath);
    tw::app::CDC1& main = Start();
    EXPECT_TRUE(main.visible());
    EXPECT_EQ(main.Label4.caption(), "新图像文件");
    EXPECT_EQ(main.Label7.caption(), "581像素");
    EXPECT_FALSE(QDir(appPath + QStringLiteral("/贴图图片文件")).exists());
  }
  EXPECT_TRUE(services.messages.shown().empty());
}

TEST_F(AppTest, BrowserStartsInTheMainLayersStyleFolder) {
  const QString style = folder.file(QStringLiteral("Qelnor图文文件/正文本样式"));
  ASSERT_TRUE(QDir().mkpath(style));
  for (const char* name : {"b.BMP", "a.jpg", "c.gif", "d.png"}) {
    QFile f(style + "/" + QString::fromUtf8(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  tw::app::CDC1& main = Start();
  EXPECT_EQ(QDir(main.Dir1.path()), QDir(style));
  EXPECT_EQ(QDir(main.File1.path()), QDir(style));
  EXPECT_EQ(main.File1.pattern(), "*.bmp;*.jpg;*.gif");
  ASSERT_EQ(main.File1.listCount(), 3);
  EXPECT_EQ(main.File1.list(0), "a.jpg");
}

TEST_F(AppTest, MissingStyleFolderLeavesTheBrowserAtTheDrivesFolder) {
  tw::app::CDC1& main = Start();
  EXPECT_EQ(QDir(main.Dir1.path()), QDir(QDir::currentPath()));
  EXPECT_EQ(main.File1.pattern(), "*.bmp;*.jpg;*.gif");
  EXPECT_TRUE(services.messages.shown().empty());
}

}  // namespace

namespace {

// A face name longer than the 31 bytes a font record holds is cut at a character boundary.
TEST(RecordedFaceName, CutAtACharacterBoundaryWithin31Bytes) {
  const QString thirtyOne = QString(31, QLatin1Char('a'));
  const QString sixteenHan = QString(16, QChar(0x5B8B));  // 宋 x 16: 32 bytes in GBK
  struct Case {
    QString in, out;
  };
  const Case cases[] = {
      {QStringLiteral("宋体"), QStringLiteral("宋体")},
      {thirtyOne, thirtyOne},
      {thirtyOne + QLatin1Char('b'), thirtyOne},
      {sixteenHan, sixteenHan.left(15)},
      {QLatin1Char('A') + sixteenHan, QLatin1Char('A') + sixteenHan.left(15)},  // 31 bytes
      {QStringLiteral("AB") + sixteenHan, QStringLiteral("AB") + sixteenHan.left(14)},
      {QStringLiteral("Arial") + QChar(0) + QStringLiteral("junk"), QStringLiteral("Arial")},
  };
  for (const Case& c : cases) EXPECT_EQ(tw::app::RecordedFaceName(c.in), c.out) << c.in.toStdString();
}

TEST_F(AppTest, LongFaceNamesAreListedAsTheFontRecordHoldsThem) {
  const QString longName = QString(40, QLatin1Char('x'));
  Start({longName});
  EXPECT_EQ(tw::text::Cdc2().Combo1.list(0), QString(31, QLatin1Char('x')));
  EXPECT_EQ(tw::text::Cdc10().List1.list(0), QString(31, QLatin1Char('x')));
  EXPECT_EQ(tw::text::Cdc10().Label1[0].caption(), QString(31, QLatin1Char('x')));
}

}  // namespace

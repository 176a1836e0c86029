// The paste and texture dialog: the folders and their lists, the chosen picture, the paste frame
// fitted to the percentages and moved by the X and Y sliders, the colour-keyed paste, the
// texture tiles, and the protocol.
#include <QDir>
#include <QFile>

#include "DecorFixture.h"
#include "app/AppFolder.h"
#include "decor/CDC8.h"
#include "decor/CopyFrame.h"
#include "decor/Texture.h"

namespace {

using tw::app::Shared;
using tw::decor::CDC8;
using twtest::ColourAt;
using twtest::DecorTest;
using twtest::SamePixels;

constexpr uint32_t kGrey = 0x808080, kRed = 0x0000FF, kWhite = 0xFFFFFF;

class PasteTest : public DecorTest {
 protected:
  QString Folder(const char* name) {
    const QString dir = tw::app::JoinFolder(Shared().AppPath, QString::fromUtf8(name));
    QDir().mkpath(dir);
    return dir;
  }
  void Save(const char* folder, const char* file, const QImage& picture) {
    ASSERT_TRUE(picture.save(Folder(folder) + QLatin1Char('/') + QString::fromUtf8(file), "BMP"));
  }
  CDC8& Show(int16_t mode) {
    Shared().PasteMode = mode;
    CDC8& d = tw::decor::Cdc8();
    d.Show();
    return d;
  }
  tw::forms::Shape& Frame() { return tw::app::Cdc1().Shape1; }
};

// White on the left, red on the right.
QImage WhiteRed() {
  QImage img(2, 1, QImage::Format_RGB32);
  img.setPixel(0, 0, 0xFFFFFFFFu);
  img.setPixel(1, 0, 0xFFFF0000u);
  return img;
}

TEST(CopyFrame, CopySizeRoundsHalvesToEven) {
  struct Case {
    float w;
    int16_t percent;
    int expected;
  };
  const Case cases[] = {{4, 10, 0}, {35, 10, 4}, {25, 10, 2},   {15, 10, 2},
                        {3, 50, 2}, {5, 50, 2},  {50, 100, 50}, {7, 300, 21}};
  for (const Case& c : cases)
    EXPECT_EQ(tw::decor::CopySize(c.w, c.w, c.percent, c.percent), QSize(c.expected, c.expected))
        << c.w << " at " << c.percent;
}

TEST(Texture, TilesCoverThePictureWithTheLastPartialTile) {
  const std::vector<QPoint> tiles = tw::decor::TextureTiles(10, 7, 4, 3);
  const std::vector<QPoint> expected = {{0, 0}, {0, 3}, {0, 6}, {4, 0}, {4, 3},
                                        {4, 6}, {8, 0}, {8, 3}, {8, 6}};
  EXPECT_EQ(tiles, expected);
  // Exactly three wide: the fourth column starts at the right edge.
  EXPECT_EQ(tw::decor::TextureTiles(12, 3, 4, 3).back(), QPoint(12, 3));
  // Larger than the picture: one tile at (0, 0) (and the ones past the edges).
  EXPECT_EQ(tw::decor::TextureTiles(10, 7, 20, 20), (std::vector<QPoint>{{0, 0}}));
}

// The 2 x 1 picture lands on the frame's top row, its white left pixel left out by the white
// mask; a red mask leaves the red one out instead.
TEST_F(PasteTest, PasteLeavesOutTheMaskColour) {
  StartWithLayer(twtest::Plain(10, 6, kGrey));
  Save("\\贴图图片文件", "a.bmp", WhiteRed());
  CDC8& d = Show(0);
  EXPECT_EQ(d.File1.listIndex(), 0);
  EXPECT_EQ(d.Label4.caption(), "2 X 1");
  EXPECT_TRUE(Frame().visible());
  // Centred at the picture's size: left 4, top 2.5, which the paste rounds to 2 (to even).
  EXPECT_EQ(Frame().left(), 4);
  EXPECT_EQ(Frame().top(), 2.5);
  d.HScroll3.setValue(10);
  d.Command3_Click();
  QImage img = LayerImage();
  EXPECT_EQ(ColourAt(img, 5, 2), kRed);
  EXPECT_EQ(ColourAt(img, 4, 2), kGrey);
  for (int x = 0; x < 10; ++x) {
    EXPECT_EQ(ColourAt(img, x, 1), kGrey);
    EXPECT_EQ(ColourAt(img, x, 3), kGrey);
  }
  services.dialogs.ChooseColor(int32_t(kRed));
  d.Label2.userClick();
  d.Command3_Click();
  img = LayerImage();
  EXPECT_EQ(ColourAt(img, 4, 2), kWhite);
  EXPECT_EQ(ColourAt(img, 5, 2), kGrey);
  // The X slider moves the frame's left edge, absolutely; 200 % doubles the copy.
  d.HScroll4.setValue(0);
  EXPECT_EQ(d.Label9.caption(), "000");
  d.HScroll1.setValue(200);  // tied: the height follows and the frame is fitted again
  EXPECT_EQ(d.HScroll2.value(), 200);
  EXPECT_EQ(Frame().width(), 4);
  EXPECT_EQ(Frame().height(), 2);
  EXPECT_EQ(d.HScroll4.value(), 3);
  d.Command1_Click();
  img = LayerImage();
  EXPECT_EQ(ColourAt(img, 3, 2), kWhite);
  EXPECT_EQ(ColourAt(img, 4, 3), kWhite);
  EXPECT_EQ(ColourAt(img, 5, 2), kGrey);
  EXPECT_FALSE(Frame().visible());
}

// Fitting: an odd difference centres on a half, which the slider rounds to even and puts the
// frame on; a frame far wider than the layer leaves the slider (and its label) and keeps the
// frame where it was centred, unclamped.
TEST_F(PasteTest, FrameFitting) {
  StartWithLayer(twtest::Plain(101, 40, kGrey));
  Save("\\贴图图片文件", "a.bmp", twtest::Plain(50, 20, kRed));
  CDC8& d = Show(0);
  // The percentages were at 100 already: the frame is centred, the sliders are not fitted.
  EXPECT_EQ(Frame().left(), 25.5);
  d.Check1.setValue(0);
  d.HScroll1.setValue(90);
  EXPECT_EQ(Frame().left(), 28);
  d.HScroll1.setValue(100);
  EXPECT_EQ(d.HScroll4.value(), 26);  // 25.5 to even
  EXPECT_EQ(Frame().left(), 26);
  d.HScroll4.setValue(40);
  EXPECT_EQ(Frame().left(), 40);
  d.Command2_Click();

  Layer().setPicture(twtest::Plain(100, 40, kGrey));
  Save("\\贴图图片文件", "a.bmp", twtest::Plain(51, 20, kRed));
  Show(0);
  EXPECT_EQ(d.HScroll4.value(), 40);  // kept from the last showing
  EXPECT_EQ(d.Check1.value(), 1);     // tied again
  d.HScroll2.setValue(50);            // the width follows
  EXPECT_EQ(d.HScroll1.value(), 50);
  // The tied change fits the frame twice, the outer fitting last: the frame ends centred on the
  // half while the slider shows 24 (24.5 to even); the paste rounds the same way.
  d.HScroll2.setValue(100);
  EXPECT_EQ(d.HScroll4.value(), 24);
  EXPECT_EQ(Frame().left(), 24.5);
  EXPECT_EQ(tw::decor::CopyFrameRect(), QRect(24, 10, 51, 20));

  Save("\\贴图图片文件", "a.bmp", twtest::Plain(800, 20, kRed));
  d.Command2_Click();
  Show(0);
  const int before = d.HScroll4.value();
  const QString label = d.Label9.caption();
  d.HScroll1.setValue(300);  // 2400 wide: centred at −1150, beyond −300
  EXPECT_EQ(Frame().width(), 2400);
  EXPECT_EQ(Frame().left(), -1150);
  EXPECT_EQ(d.HScroll4.value(), before);
  EXPECT_EQ(d.Label9.caption(), label);
  // Untied, the percentages scale apart.
  d.Check1.setValue(0);
  d.HScroll2.setValue(50);
  EXPECT_EQ(d.HScroll1.value(), 300);
  EXPECT_EQ(Frame().height(), 10);
  d.Command2_Click();
  EXPECT_FALSE(Frame().visible());
}

TEST_F(PasteTest, TextureTilesTheLayer) {
  StartWithLayer(twtest::Plain(10, 7, kGrey));
  const QImage tile = twtest::PatternPicture(4, 3, 8);
  Save("\\纹理图片", "t.bmp", tile);
  Save("\\贴图图片文件", "p.bmp", twtest::Plain(3, 3, kRed));
  CDC8& d = Show(1);
  EXPECT_FALSE(Frame().visible());
  EXPECT_TRUE(d.Frame1[1].visible());
  EXPECT_FALSE(d.Frame1[0].visible());
  EXPECT_EQ(d.File1.fileName(), "t.bmp");
  d.HScroll6.setValue(10);
  d.Command3_Click();
  const QImage img = LayerImage();
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 10; ++x)
      ASSERT_EQ(ColourAt(img, x, y), ColourAt(tile, x % 4, y % 3)) << x << "," << y;
  d.Command2_Click();
}

// A missing texture folder lists nothing (not the paste folder's pictures) and nothing is
// pasted; a file that cannot be read says so and leaves nothing to paste.
TEST_F(PasteTest, MissingFolderAndUnreadablePicture) {
  const QImage original = twtest::PatternPicture(12, 8, 1);
  StartWithLayer(original);
  Save("\\贴图图片文件", "b.bmp", twtest::Plain(3, 3, kRed));
  CDC8& d = Show(0);
  EXPECT_EQ(d.File1.listCount(), 1);
  d.Command2_Click();
  Show(1);
  EXPECT_EQ(d.File1.listCount(), 0);
  d.HScroll6.setValue(10);
  d.Command3_Click();
  EXPECT_FALSE(SamePixels(LayerImage(), original));  // the paste folder's red picture, tiled
  d.Command2_Click();

  // A damaged file first in the list.
  QFile bad(Folder("\\贴图图片文件") + QStringLiteral("/a.bmp"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("BM not a picture");
  bad.close();
  services.messages.Answer(tw::services::vbOK);
  Show(0);
  EXPECT_EQ(d.File1.fileName(), "a.bmp");
  EXPECT_EQ(services.messages.last().prompt, "Invalid picture...");
  EXPECT_EQ(d.Label4.caption(), "");
  d.HScroll3.setValue(10);
  d.Command3_Click();
  EXPECT_TRUE(SamePixels(LayerImage(), original));
  d.Command2_Click();
}

TEST_F(PasteTest, PasteAndTextureFollowTheProtocol) {
  Start();
  Save("\\贴图图片文件", "a.bmp", twtest::PatternPicture(9, 7, 3));
  Save("\\纹理图片", "t.bmp", twtest::PatternPicture(5, 4, 6));
  CDC8& d = tw::decor::Cdc8();
  for (int16_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    ExpectProtocol(d, twtest::PatternPicture(30, 20, 2),
                   {[&] { Show(mode); }, [&] { d.Command3_Click(); }, [&] { d.Command1_Click(); },
                    [&] { d.Command2_Click(); }});
  }
  EXPECT_EQ(d.caption(), "帖图");
  EXPECT_EQ(d.Label7.caption(), "050 %");
  EXPECT_EQ(d.Label15.caption(), "050 %");
  EXPECT_EQ(d.Label2.backColor(), kWhite);
}

// Showing the dialog for pasting after a layer switch moves the frame into the current layer.
TEST_F(PasteTest, FrameFollowsTheCurrentLayer) {
  StartWithLayer(twtest::Plain(40, 30, kGrey));
  Save("\\贴图图片文件", "a.bmp", twtest::Plain(4, 4, kRed));
  CDC8& d = Show(0);
  EXPECT_EQ(&Frame().container(), static_cast<tw::forms::Container*>(&tw::app::Cdc1().Pic1[0]));
  d.Command2_Click();
  Shared().CurLayer = 1;
  Layer().setPicture(twtest::Plain(40, 30, kGrey));
  Show(0);
  EXPECT_EQ(&Frame().container(), static_cast<tw::forms::Container*>(&tw::app::Cdc1().Pic1[1]));
  d.Command2_Click();
}

}  // namespace

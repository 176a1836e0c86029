// What an effect command holds in memory: the undo snapshot is the layer's picture from before
// (not a copy of it), the layer's picture and image share the result, and once the memory of a
// picture of the size exists the next effects reuse it instead of asking for fresh memory.
#include <QImage>

#include "CommandsFixture.h"
#include "effects/PixelMemory.h"

namespace {

using tw::app::Shared;
using twtest::CommandsTest;
using twtest::PatternPicture;
using twtest::SamePixels;

TEST_F(CommandsTest, EffectsKeepNoNeedlessCopiesAndReuseTheirMemory) {
  tw::app::CDC1& f = StartWithFile();
  tw::forms::PictureBox& layer = LayerWith(f, PatternPicture(300, 200, 4));
  const QImage original = layer.image();
  EXPECT_EQ(original.constBits(), layer.picture().constBits());  // one picture, shared

  Click(f, "mnuInvert");
  const uint8_t* first = layer.picture().constBits();
  EXPECT_EQ(Shared().UndoPics[0].constBits(), original.constBits());  // the old picture itself
  EXPECT_EQ(layer.image().constBits(), first);
  EXPECT_NE(first, original.constBits());

  Click(f, "mnuGrey");
  const uint8_t* second = layer.picture().constBits();
  EXPECT_EQ(Shared().UndoPics[0].constBits(), first);
  // The third effect's snapshot lets the first result go: its memory takes the third result.
  Click(f, "mnuBlur");
  EXPECT_EQ(layer.picture().constBits(), first);
  EXPECT_EQ(Shared().UndoPics[0].constBits(), second);

  // None of this changes what the commands do: undo, redo and the pixels.
  const QImage blurred = layer.image();
  f.撤消_Click();
  EXPECT_EQ(layer.picture().constBits(), second);
  f.不撤_Click();
  EXPECT_TRUE(SamePixels(layer.image(), blurred));
  tw::effects::ReleaseKeptPixels();
}

}  // namespace

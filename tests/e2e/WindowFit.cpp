#include "WindowFit.h"

#include <QFontMetricsF>
#include <QRectF>
#include <cmath>

#include "platform/forms/Container.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Shape.h"

namespace e2e {
namespace {

using tw::forms::Container;
using tw::forms::Control;

// Designs place some controls a pixel or two past the edge (a panel at −30 twips).
constexpr double kSlack = 3;

QString Describe(const Control& c, const QString& what) {
  const QString index = c.index() >= 0 ? QStringLiteral("(%1)").arg(c.index()) : QString();
  return c.form().name() + QLatin1Char('.') + c.name() + index + QLatin1String(": ") + what;
}

// A label of fixed size breaks its caption at its width: every line must fit below, and no
// word may be wider than the label.
void CheckLabel(const tw::forms::Label& l, QStringList& out) {
  if (l.autoSize() || l.caption().isEmpty()) return;
  const QRectF r = l.pixelRect();
  const double border = l.borderStyle() == 1 ? 2 : 0;
  const QFontMetricsF fm(l.font().toQFont());
  const QString text = QString(l.caption()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QSizeF need =
      fm.boundingRect(QRectF(0, 0, r.width() - border, 1e6), Qt::TextWordWrap, text).size();
  if (need.width() > r.width() - border + 1 || need.height() > r.height() - border + 1)
    out << Describe(l, QStringLiteral("caption \"%1\" needs %2 x %3, has %4 x %5")
                           .arg(l.caption())
                           .arg(need.width())
                           .arg(need.height())
                           .arg(r.width() - border)
                           .arg(r.height() - border));
}

// A control wholly outside the area, more than a few pixels from its edge, is placed beyond it on
// purpose, where no one sees it (and kept out of the tab order); one just past the edge is a
// layout that ran a little too far, as cut off as one that crosses the edge.
constexpr double kBeyond = 8;
bool Parked(const QRectF& r, const QSizeF& size) {
  return r.left() - size.width() > kBeyond || -r.right() > kBeyond || r.top() - size.height() > kBeyond ||
         -r.bottom() > kBeyond;
}

void Check(Container& area, QStringList& out) {
  const QSizeF size = area.clientSizePixels();
  const QRectF shown(-kSlack, -kSlack, size.width() + 2 * kSlack, size.height() + 2 * kSlack);
  for (Control* c : area.children()) {
    if (!c->visible()) continue;
    // A shape without border or fill draws nothing (an anchor of frames drawn elsewhere).
    if (auto* shape = dynamic_cast<tw::forms::Shape*>(c);
        shape && shape->borderStyle() == 0 && shape->fillStyle() == 1 && shape->backStyle() == 0)
      continue;
    // A line that runs past the edge looks as one that ends at it.
    if (dynamic_cast<tw::forms::LineControl*>(c)) continue;
    const QRectF r = c->pixelRect();
    if (r.width() <= 0 || r.height() <= 0) continue;
    if (Parked(r, size)) continue;
    if (!shown.contains(r))
      out << Describe(*c, QStringLiteral("at %1, %2 size %3 x %4 outside %5 x %6")
                              .arg(r.x())
                              .arg(r.y())
                              .arg(r.width())
                              .arg(r.height())
                              .arg(size.width())
                              .arg(size.height()));
    if (auto* label = dynamic_cast<tw::forms::Label*>(c)) CheckLabel(*label, out);
    // The controls of a frame lie in it; a picture box's may scroll.
    if (auto* frame = dynamic_cast<tw::forms::Frame*>(c)) Check(*frame, out);
  }
}

}  // namespace

QStringList ControlsCutOff(tw::forms::Form& form) {
  QStringList out;
  Check(form, out);
  return out;
}

}  // namespace e2e

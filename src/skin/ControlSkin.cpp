#include "skin/ControlSkin.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>

#include "platform/forms/Types.h"
#include "skin/ControlPictures.h"

namespace tw::skin {
namespace {

// ------------------------------------------------------------------ layout metrics

// The metrics the skin's drawing is laid out for; everything else as the application's style.
class SkinMetrics final : public QProxyStyle {
 public:
  SkinMetrics() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: return kGlyphSize;
      case PM_ScrollBarExtent: return kScrollBarWidth;
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
  // The glyph box at the left edge, centred from top to bottom as the skin draws it.
  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
    if (element == SE_CheckBoxIndicator || element == SE_RadioButtonIndicator) {
      const QRect r = option->rect;
      return {r.x(), r.y() + GlyphTop(r.height(), kGlyphSize), kGlyphSize, kGlyphSize};
    }
    return QProxyStyle::subElementRect(element, option, widget);
  }
  // The drop button where the skin draws it, the edit field beside it.
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    if (control == CC_ComboBox && (part == SC_ComboBoxArrow || part == SC_ComboBoxEditField)) {
      const QRect r = option->rect;
      const QPoint at = ComboButtonPlace(r.width(), kScrollBarWidth) + r.topLeft();
      if (part == SC_ComboBoxArrow) return {at, QSize(kScrollBarWidth + 1, r.height() - 2)};
      return {r.x() + 2, r.y() + 2, at.x() - r.x() - 3, r.height() - 4};
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
  }
};

QStyle* Metrics() {
  static QPointer<SkinMetrics> style;
  if (!style) {
    style = new SkinMetrics;
    style->setParent(qApp);
  }
  return style;
}

bool TakesMetrics(Kind k) { return k == Kind::CheckBox || k == Kind::OptionButton || k == Kind::ComboBox; }

// ------------------------------------------------------------------ what the windows say

bool Enabled(const SkinnedWindow& w) { return w.widget->isEnabled(); }
int ComboStyle(const SkinnedWindow& w) { return ComboStyleOf(w.widget); }

// A combo box whose list is down (its drop-down list, a window of its own, is shown).
bool Dropped(const QWidget* combo) {
  for (const QObject* o : combo->children())
    if (o->isWidgetType()) {
      const auto* c = static_cast<const QWidget*>(o);
      if (c->isWindow() && c->isVisible()) return true;
    }
  return false;
}

int CheckOf(const QWidget* w) {
  if (auto* c = qobject_cast<const QCheckBox*>(w)) return c->checkState() == Qt::Checked ? 1 : c->checkState() == Qt::PartiallyChecked ? 2 : 0;
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->isChecked() ? 1 : 0;
  return 0;
}

QHeaderView* HeaderOf(const QWidget* area) { return qobject_cast<QHeaderView*>(area->parentWidget()); }

// The look of each of `count` header items as the properties say: pressed, hot or normal.
std::vector<int> LooksFromProperties(const QWidget* area, int count) {
  const int pressed = Prop(area, "HDINDEX"), hot = Prop(area, "HMINDEX");
  std::vector<int> looks(std::size_t(std::max(count, 0)), 0);
  for (int i = 0; i < count; ++i) looks[std::size_t(i)] = i == pressed ? 2 : i == hot ? 1 : 0;
  return looks;
}

std::vector<HeaderItem> HeaderItems(const QWidget* area) {
  std::vector<HeaderItem> items;
  const QHeaderView* h = HeaderOf(area);
  if (!h) return items;
  for (int visual = 0; visual < h->count(); ++visual) {
    const int logical = h->logicalIndex(visual);
    if (logical < 0 || h->isSectionHidden(logical)) continue;
    const int left = h->sectionViewportPosition(logical);
    QString text = h->model() ? h->model()->headerData(logical, h->orientation()).toString() : QString();
    items.push_back({left, left + h->sectionSize(logical), area->height(), text.left(255)});
  }
  return items;
}

// The client area of a window with a sunken client edge: its size, the scroll bars beside it
// and its background.
struct ClientArea {
  QSize size;
  int vScroll = 0;
  int hScroll = 0;
  Color background = kWhite;
};

std::optional<ClientArea> SunkenClient(const SkinnedWindow& w) {
  QWidget* widget = w.widget;
  auto colourOf = [](const QWidget* c) { return forms::FromQColor(c->palette().color(c->backgroundRole())); };
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
    if (area->frameShape() == QFrame::NoFrame || area->frameShadow() != QFrame::Sunken) return std::nullopt;
    ClientArea c{area->viewport()->size(), 0, 0, colourOf(area->viewport())};
    if (area->verticalScrollBar()->isVisible()) c.vScroll = area->verticalScrollBar()->width();
    if (area->horizontalScrollBar()->isVisible()) c.hScroll = area->horizontalScrollBar()->height();
    return c;
  }
  if (auto* frame = qobject_cast<QFrame*>(widget)) {
    if (frame->frameShape() == QFrame::NoFrame || frame->frameShadow() != QFrame::Sunken) return std::nullopt;
    return ClientArea{frame->contentsRect().size(), 0, 0, colourOf(frame)};
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    if (!edit->hasFrame() || qobject_cast<QComboBox*>(edit->parentWidget()) ||
        qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
      return std::nullopt;
    const int b = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    return ClientArea{edit->size() - QSize(2 * b, 2 * b), 0, 0, colourOf(edit)};
  }
  // The toolkit's picture box with a border: its picture lies inside the sunken edge.
  if (w.className == QLatin1String("PictureBox")) {
    for (QObject* o : widget->children())
      if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow()) {
        auto* inner = static_cast<QWidget*>(o);
        if (inner->size() == widget->size()) return std::nullopt;
        return ClientArea{inner->size(), 0, 0, colourOf(inner)};
      }
  }
  return std::nullopt;
}

void DrawRings(QPainter& p, const std::vector<Ring>& rings) {
  for (const Ring& r : rings) {
    const QColor c = forms::ToQColor(r.colour);
    const QRect& q = r.rect;
    if (q.width() <= 0 || q.height() <= 0) continue;
    p.fillRect(q.x(), q.y(), q.width(), 1, c);
    p.fillRect(q.x(), q.y() + q.height() - 1, q.width(), 1, c);
    p.fillRect(q.x(), q.y(), 1, q.height(), c);
    p.fillRect(q.x() + q.width() - 1, q.y(), 1, q.height(), c);
  }
}

// A picture drawn on the key colour, with the key left out.
QImage KeyedOut(const QImage& picture) {
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  const std::uint32_t key = raster::ToPixel(kKeyColour) & 0xFFFFFFu;
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      row[x] = (row[x] & 0xFFFFFFu) == key ? 0u : (row[x] | 0xFF000000u);
  }
  return out;
}

const SkinImages* Images() { return SkinLayer::instance().images(); }

}  // namespace

// ------------------------------------------------------------------ attach and detach

void AttachControl(SkinnedWindow& w) {
  if (!TakesMetrics(w.kind)) return;
  QWidget* widget = w.widget;
  if (widget->testAttribute(Qt::WA_SetStyle)) w.ownStyle = widget->style();
  widget->setStyle(Metrics());
  w.styleSet = true;
}

void DetachControl(SkinnedWindow& w) {
  if (!w.styleSet) return;
  w.widget->setStyle(w.ownStyle ? w.ownStyle.data() : nullptr);
  w.styleSet = false;
}

// ------------------------------------------------------------------ painting

bool SkinPaints(const SkinnedWindow& w) {
  switch (w.kind) {
    case Kind::Form:
    case Kind::Other: return SunkenClient(w).has_value();
    default: return true;
  }
}

bool PaintsInstead(const SkinnedWindow& w) {
  switch (w.kind) {
    case Kind::ComboBox: return (ComboStyle(w) & 1) == 0;
    case Kind::ProgressBar:
    case Kind::Header: return true;
    default: return false;
  }
}

void PaintControl(SkinnedWindow& w, QPainter& p) {
  const SkinImages* images = Images();
  if (!images) return;
  QWidget* widget = w.widget;
  const QSize size = widget->size();
  const bool enabled = Enabled(w);
  // The flat frame of a sunken client edge (not for progress bars and data lists, which draw
  // their own frames).
  if (w.kind != Kind::ProgressBar && w.kind != Kind::DataList && w.kind != Kind::PushButton)
    if (const auto client = SunkenClient(w)) {
      const BorderSize b = GetBorderSize(size, client->size, client->vScroll, client->hScroll);
      DrawRings(p, FlatFrame(size, b.width, enabled, client->background));
    }
  switch (w.kind) {
    case Kind::ComboBox:
    case Kind::DriveList: {
      const int style = ComboStyle(w);
      const bool edit = w.kind == Kind::ComboBox && (style & 1) == 0;
      if (edit) p.fillRect(QRect(QPoint(), size), Qt::white);
      DrawRings(p, ControlFrame(size, enabled, !edit));
      if (style & 2) {
        const int state = Dropped(widget) ? 2 : Prop(widget, "OLDSTATE");
        if (auto pic = ComboButtonPicture(*images, kScrollBarWidth, size.height(), state, enabled))
          p.drawImage(ComboButtonPlace(size.width(), kScrollBarWidth), pic->image());
      }
      break;
    }
    case Kind::CheckBox:
      if (auto pic = CheckBoxPicture(*images, kGlyphSize, kGlyphSize, Prop(widget, "OLDSTATE"), CheckOf(widget), enabled))
        p.drawImage(0, GlyphTop(size.height(), kGlyphSize), pic->image());
      break;
    case Kind::OptionButton: {
      const int top = GlyphTop(size.height(), kGlyphSize);
      MemoryDc pic(kGlyphSize, top + kGlyphSize);
      pic.image().fill(raster::ToPixel(kKeyColour));
      DrawOptionGlyph(pic.dc(), *images, top, kGlyphSize, kGlyphSize, Prop(widget, "OLDSTATE"), CheckOf(widget) == 1,
                      enabled);
      p.drawImage(0, 0, KeyedOut(pic.image()));
      break;
    }
    case Kind::DataList:
    case Kind::DropDownList: DrawRings(p, ControlFrame(size, enabled, true)); break;
    case Kind::Grid:
      if (auto* f = qobject_cast<QFrame*>(widget); f && f->frameShape() != QFrame::NoFrame)
        DrawRings(p, ControlFrame(size, enabled, false));
      break;
    case Kind::ProgressBar: {
      auto* bar = qobject_cast<QProgressBar*>(widget);
      const float f = bar ? ProgressFraction(bar->value(), bar->minimum(), bar->maximum()) : 0.0f;
      const bool vertical = bar && bar->orientation() == Qt::Vertical;
      // The bar's frame is its outermost pixel; the client area lies inside it.
      if (auto pic = ProgressPicture(size, QRect(QPoint(1, 1), size - QSize(2, 2)), f, vertical))
        p.drawImage(0, 0, pic->image());
      break;
    }
    case Kind::Header: {
      const std::vector<HeaderItem> items = HeaderItems(widget);
      if (w.headerLook.size() != items.size()) w.headerLook = LooksFromProperties(widget, int(items.size()));
      const QHeaderView* h = HeaderOf(widget);
      const raster::FontRecord font = raster::FromQFont(h ? h->font() : widget->font());
      if (auto pic = HeaderPicture(*images, size, items, w.headerLook, font)) p.drawImage(0, 0, pic->image());
      break;
    }
    default: break;
  }
}

void ControlPaint(SkinnedWindow& w) {
  switch (w.kind) {
    case Kind::ComboBox:
    case Kind::DriveList: {
      int state = Prop(w.widget, "OLDSTATE");
      PaintComboButton(w, state, true);
      break;
    }
    case Kind::CheckBox: PaintCheckBox(w, 0, true); break;
    case Kind::OptionButton: PaintOptionButton(w, 0, true); break;
    case Kind::Header:
      w.headerLook = LooksFromProperties(w.widget, int(HeaderItems(w.widget).size()));
      w.widget->update();
      break;
    default: break;
  }
}

// ------------------------------------------------------------------ the painters' state

void PaintComboButton(SkinnedWindow& w, int& state, bool force) {
  QWidget* widget = w.widget;
  if (Dropped(widget)) state = 2;
  if (state == Prop(widget, "OLDSTATE") && !force) return;
  if ((ComboStyle(w) & 2) == 0) return;  // a simple combo box has no drop button
  SetProp(widget, "OLDSTATE", state);
  widget->update();
}

int PaintCheckBox(SkinnedWindow& w, int state, bool force) {
  if (state == Prop(w.widget, "OLDSTATE") && !force) return 0;
  SetProp(w.widget, "OLDSTATE", state);
  w.widget->update();
  return 1;
}

int PaintOptionButton(SkinnedWindow& w, int state, bool force) { return PaintCheckBox(w, state, force); }

void PaintHeaderItem(SkinnedWindow& w, int index, int state) {
  if (index < 0) return;
  if (std::size_t(index) >= w.headerLook.size()) w.headerLook.resize(std::size_t(index) + 1, 0);
  w.headerLook[std::size_t(index)] = state;
  w.widget->update();
}

// ------------------------------------------------------------------ reactions

namespace {

int GlyphPaint(SkinnedWindow& w, int state, bool force) {
  return w.kind == Kind::CheckBox ? PaintCheckBox(w, state, force) : PaintOptionButton(w, state, force);
}

// The mouse came in: a leave message is asked for.
void Entered(SkinnedWindow& w) {
  if (Prop(w.widget, "MOUSEFLAG") != 0) return;
  SetProp(w.widget, "MOUSEFLAG", 1);
  SkinLayer::instance().trackMouseLeave(w);
}

bool UnderCursor(const SkinnedWindow& w, const Message& m) { return QApplication::widgetAt(m.global) == w.widget; }

void HeaderMove(SkinnedWindow& w, const Message& m) {
  QWidget* widget = w.widget;
  const int old = Prop(widget, "HMINDEX");
  const int now = HeaderHitTest(HeaderItems(widget), LoWordOf(m.lParam));
  const int pressed = Prop(widget, "HDINDEX");
  if (old == now) return;
  if (old >= 0 && old != pressed) PaintHeaderItem(w, old, 0);
  if ((m.wParam & kMkLButton) == 0) {
    SetProp(widget, "HMINDEX", now);
    PaintHeaderItem(w, now, 1);
  } else if (now == pressed) {
    PaintHeaderItem(w, now, 2);
  }
}

}  // namespace

void ControlMouse(SkinnedWindow& w, const Message& m) {
  QWidget* widget = w.widget;
  const QPoint at(LoWordOf(m.lParam), HiWordOf(m.lParam));
  const bool leftDown = (m.wParam & kMkLButton) != 0;
  switch (w.kind) {
    case Kind::ComboBox:
    case Kind::DriveList: {
      const bool edit = (ComboStyle(w) & 1) == 0;
      const bool onButton = OnComboButton(widget->size(), kScrollBarWidth, at);
      int state = -1;
      switch (m.id) {
        case kWmMouseMove:
          Entered(w);
          state = leftDown ? 2 : 1;
          if (edit && !onButton) state = 0;
          break;
        case kWmLButtonDown:
          if (!edit || onButton) state = 2;
          break;
        case kWmLButtonUp: state = UnderCursor(w, m) ? 1 : 0; break;
        default: break;
      }
      if (state >= 0) PaintComboButton(w, state, false);
      return;
    }
    case Kind::CheckBox:
    case Kind::OptionButton:
      switch (m.id) {
        case kWmMouseMove:
          Entered(w);
          GlyphPaint(w, leftDown ? 2 : 1, true);
          break;
        case kWmLButtonDown: GlyphPaint(w, 2, false); break;
        case kWmLButtonUp: GlyphPaint(w, 0, false); break;
        default: break;
      }
      return;
    case Kind::Header:
      switch (m.id) {
        case kWmMouseMove:
          Entered(w);
          HeaderMove(w, m);
          break;
        case kWmLButtonDown:
        case kWmLButtonDblClk: {
          const std::vector<HeaderItem> items = HeaderItems(widget);
          if (items.empty()) break;
          const int hit = HeaderHitTest(items, at.x());
          SetProp(widget, "HDINDEX", hit);
          if (hit >= 0) PaintHeaderItem(w, hit, 2);
          break;
        }
        case kWmLButtonUp: {
          const int released = Prop(widget, "HDINDEX");
          SetProp(widget, "HDINDEX", -1);
          if (released >= 0) PaintHeaderItem(w, released, UnderCursor(w, m) ? 1 : 0);
          break;
        }
        default: break;
      }
      return;
    default: return;
  }
}

void ControlKey(SkinnedWindow& w, const Message& m) {
  if (m.wParam != kVkSpace || (w.kind != Kind::CheckBox && w.kind != Kind::OptionButton)) return;
  if (m.id == kWmKeyDown) GlyphPaint(w, 2, false);
  else if (m.id == kWmKeyUp) GlyphPaint(w, 0, false);
}

void ControlMouseLeave(SkinnedWindow& w) {
  QWidget* widget = w.widget;
  switch (w.kind) {
    case Kind::ComboBox:
    case Kind::DriveList: {
      SetProp(widget, "MOUSEFLAG", 0);
      int state = 0;
      PaintComboButton(w, state, false);
      return;
    }
    case Kind::CheckBox:
    case Kind::OptionButton:
      SetProp(widget, "MOUSEFLAG", 0);
      GlyphPaint(w, 0, false);
      return;
    case Kind::Header: {
      const int hot = Prop(widget, "HMINDEX");
      SetProp(widget, "MOUSEFLAG", 0);
      SetProp(widget, "HDINDEX", -1);
      SetProp(widget, "HMINDEX", -1);
      if (hot >= 0) PaintHeaderItem(w, hot, 0);
      return;
    }
    default: return;
  }
}

void ControlFocus(SkinnedWindow& w) {
  if (w.kind == Kind::OptionButton) PaintOptionButton(w, 0, true);
}

void ControlWindowPosChanging(SkinnedWindow& w) {
  if (w.kind != Kind::ComboBox && w.kind != Kind::DriveList) return;
  int state = 0;
  PaintComboButton(w, state, false);
}

void DropDownListShown(SkinnedWindow& list, bool shown) {
  QWidget* combo = list.widget->parentWidget();
  SkinnedWindow* c = SkinLayer::instance().find(combo);
  if (!c || (c->kind != Kind::ComboBox && c->kind != Kind::DriveList)) return;
  // Down, the drop button shows pressed; back up, hot while the mouse is over the box.
  int state = shown ? 2 : (combo->rect().contains(combo->mapFromGlobal(QCursor::pos())) ? 1 : 0);
  PaintComboButton(*c, state, false);
}

void RefreshChecks(QWidget* window) {
  QWidget* parent = window->parentWidget() ? window->parentWidget() : window;
  SkinLayer& layer = SkinLayer::instance();
  for (QWidget* d : Descendants(parent)) {
    SkinnedWindow* r = layer.find(d);
    if (!r) continue;
    if (r->kind == Kind::CheckBox) PaintCheckBox(*r, 0, true);
    else if (r->kind == Kind::OptionButton) PaintOptionButton(*r, 0, true);
  }
}

}  // namespace tw::skin

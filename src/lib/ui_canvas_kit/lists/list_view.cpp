/*
 * Keeps a contiguous run of item indices live and moves the content to show them. Scrolling is
 * reckoned as a distance that grows from the list's start; the sign of the content's position
 * depends on the axis. Initialize comes first, since it stores the factory and sizes the rest
 * relies on. From then on LateUpdate calls Cull, which compares the visible range with the shown
 * run and trades objects between the run, a temporary buffer and the pool. The snapper's Update
 * reads the nearest index from the list and drives its position by a spring, so new items appear
 * through the same Cull.
 */
#include "lib/ui_canvas_kit/lists/list_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/device/haptics.h"
#include "engine/reflect/type_builder.h"

namespace zintra {

void ListView::Describe(eng::TypeBuilder<ListView>& t) {
  t.Base<eng::Component>()
      .Field<&ListView::_scrollRect>("scrollRect", eng::Required)
      .Field<&ListView::_content>("content", eng::Required)
      .Field<&ListView::PaddingStart>("paddingStart")
      .Field<&ListView::PaddingEnd>("paddingEnd")
      .Field<&ListView::Space>("space");
}

// Just the list is Required; both buttons and the haptics may be absent, hence the null tests
// around them below.
void ListViewSnapper::Describe(eng::TypeBuilder<ListViewSnapper>& t) {
  t.Base<eng::Component>()
      .Field<&ListViewSnapper::_listView>("listView", eng::Required)
      .Field<&ListViewSnapper::_prevButton>("prevButton")
      .Field<&ListViewSnapper::_nextButton>("nextButton")
      .InjectOptional<&ListViewSnapper::_haptics>("haptics");
}

namespace {
const eng::RegisterType<ListView> registeredList;
const eng::RegisterType<ListViewSnapper> registeredSnapper;

// In the default rounding mode ties go to the even number: 0.5 gives 0, while 1.5 and 2.5 both
// give 2.
int RoundHalfEven(float v) {
  return static_cast<int>(std::nearbyint(v));
}
}  // namespace

// --- geometry ------------------------------------------------------------------------------------

float ListView::ContentSize() const {
  // There is one gap fewer than items: 5 items of 100 with Space 20 and paddings of 10 make 10 +
  // 500 + 80 + 10 = 600.
  return PaddingStart + _itemSize * static_cast<float>(_itemCount) +
         Space * static_cast<float>(_itemCount - 1) + PaddingEnd;
}

float ListView::ClampDistToBound(float dist) const {
  if (dist < 0) return 0;
  return std::min(dist, ContentSize() - _viewportSize);
}

float ListView::GetCenterSnapDist(int index) const {
  // Shifts the start-aligned distance so that the item's middle meets the viewport's. With padding
  // 10, size 100, Space 20 and a viewport of 300, index 2 gives 240 - (150 - 10 - 50) = 150; its
  // centre lies at 300, which is 150 into the viewport.
  return ClampDistToBound(GetUnclampedSnapDist(index) - (_viewportSize / 2 - PaddingStart - _itemSize / 2));
}

float ListView::GetDistFromViewportCenter(float dist) const {
  return std::abs(dist - (GetContentDist() + _viewportSize / 2));
}

float ListView::GetContentPos() const {
  return _isHorizontal ? _content->anchoredPosition.x : _content->anchoredPosition.y;
}

float ListView::GetContentDist() const {
  // Scrolling forward moves a row to the left (x falls) and a column up (y rises), so the sign
  // flips for rows alone.
  return _isHorizontal ? -GetContentPos() : GetContentPos();
}

void ListView::SetContentPos(float pos) {
  glm::vec2 p = _content->anchoredPosition;
  (_isHorizontal ? p.x : p.y) = pos;
  _content->anchoredPosition = p;
  _content->SetDirty();
}

void ListView::StopMovement() {
  if (_scrollRect) _scrollRect->StopMovement();
}

void ListView::SnapToItem(int index, bool cull) {
  SetContentPosByDist(GetSnapDist(index));
  StopMovement();
  if (cull) Cull();
}

glm::vec2 ListView::CalculateItemPos2(int index) const {
  float centre = CalculateItemStartDist(index) + _itemSize / 2;
  // Columns run downwards, so the centre's offset is negated on y.
  return _isHorizontal ? glm::vec2(centre, 0) : glm::vec2(0, -centre);
}

int ListView::CalculateItemIndexNearFirstPlace() const {
  // The inner max keeps the upper bound at 0 for an empty list; std::clamp requires that low not
  // exceed high.
  return std::clamp(RoundHalfEven(CalculateUnclampedItemIndexNearFirstPlace()), 0,
                    std::max(_itemCount - 1, 0));
}

std::pair<int, int> ListView::VisibleRange(float d) const {
  float pitch = _itemSize + Space;
  // Adding Space drops an item whose end just touches the viewport's start. With padding 10, size
  // 100 and Space 20, item 0 ends at 110, and d = 110 gives 120 / 120 = 1. The result may be
  // negative or past the last item; Cull clamps it.
  int min = static_cast<int>(std::floor((d - PaddingStart + Space) / pitch));
  // An item starting exactly at the viewport's end is not in it.
  int max = static_cast<int>(std::floor((d - PaddingStart + _viewportSize) / pitch - 0.00001f));
  return {min, max};
}

// --- set-up --------------------------------------------------------------------------------------

void ListView::Initialize(int itemCount, float itemSize, IListViewItemFactory& factory) {
  // The factory is kept as a plain pointer and must outlive its use by the list. A non-null value
  // is also what marks the list as initialized.
  _itemFactory = &factory;
  _itemCount = itemCount;
  _itemSize = itemSize;
  _isHorizontal = _scrollRect->horizontal;
  eng::RectTransform* viewport = _scrollRect->Viewport();
  glm::vec2 size = viewport ? viewport->Size() : glm::vec2(0);
  _viewportSize = _isHorizontal ? size.x : size.y;
  _pastEndLogged = false;
  // Reads the paddings, Space, axis, count and item size, so these must be in place by now.
  UpdateContentSize();
  StopMovement();
}

void ListView::UpdateContentSize() {
  // An empty list counts minus one gap, so with Space 20 and no padding ContentSize is -20; the
  // size is held at 0.
  glm::vec2 size = _content->sizeDelta;
  (_isHorizontal ? size.x : size.y) = std::max(ContentSize(), 0.0f);
  _content->sizeDelta = size;
  _content->SetDirty();
}

void ListView::PurgeAndSetItemCount(int itemCount) {
  // Forgetting the visible range makes the next Cull refill the list even if the same indices are
  // in view. No items are created here.
  PurgeShownItems(true);
  _itemCount = itemCount;
  _pastEndLogged = false;
  UpdateContentSize();
  StopMovement();
}

void ListView::PurgeOne(eng::Object& item) {
  // An item passes through here before Cull refills it for another index, so the factory's Purge
  // precedes that Recycle. RefreshShownItems, by contrast, recycles without a purge.
  item.SetName("POOLED");
  _itemFactory->Purge(item);
}

void ListView::PurgeShownItems(bool resetVisibleItemRange) {
  for (eng::Object* item : _shownItems) {
    PurgeOne(*item);
    item->SetActive(false);
  }
  _itemPool.insert(_itemPool.end(), _shownItems.begin(), _shownItems.end());
  _shownItems.clear();
  _shownItemMinIndex = _shownItemMaxIndex = -1;
  // INT_MAX matches no real range, so the next Cull can't return early. Cull itself passes false
  // when the list is scrolled out of view, to keep the range it has just stored.
  if (resetVisibleItemRange) _visibleItemMinIndex = _visibleItemMaxIndex = INT_MAX;
}

void ListView::RefreshShownItems() {
  // Relies on the rule that slot k holds index _shownItemMinIndex + k; whatever changes
  // _shownItems must keep the slots in index order without gaps.
  for (std::size_t k = 0; k < _shownItems.size(); ++k)
    _itemFactory->Recycle(*_shownItems[k], _shownItemMinIndex + static_cast<int>(k));
}

int ListView::IndexOfItem(const eng::Object& item) const {
  auto it = std::find(_shownItems.begin(), _shownItems.end(), &item);
  return it == _shownItems.end() ? -1 : _shownItemMinIndex + static_cast<int>(it - _shownItems.begin());
}

eng::Object* ListView::GetShownItemOrDefault(int index) const {
  if (index < 0 || index >= _itemCount) {
    // Past the end there is nothing to show; the caller's mistake is worth one line, not one a frame.
    if (!_pastEndLogged) {
      eng::LogError("[ListView] no item {} in a list of {} at {}", index, _itemCount, GetObject().Path());
      const_cast<ListView*>(this)->_pastEndLogged = true;
    }
    return nullptr;
  }
  // A valid index may have no object yet, for instance before the first Cull; that returns null
  // without a log line.
  if (_shownItemMinIndex < 0 || index < _shownItemMinIndex || index > _shownItemMaxIndex) return nullptr;
  return _shownItems[index - _shownItemMinIndex];
}

eng::Object* ListView::TryGetShownItemByName(std::string_view name) const {
  for (eng::Object* item : _shownItems)
    if (item->Name() == name) return item;
  return nullptr;
}

// --- culling -------------------------------------------------------------------------------------

void ListView::Place(eng::Object& item, int index) {
  // The cast is unchecked, so the factory has to supply objects whose transform is a
  // RectTransform.
  auto& rect = static_cast<eng::RectTransform&>(item.GetTransform());
  rect.anchoredPosition = CalculateItemPos2(index);
  rect.SetDirty();
}

eng::Object& ListView::CreateOrRecycle(int index, bool fromBuffer) {
  // Buffered objects are still active and need no SetActive, unlike those from the pool. The
  // buffer is therefore tried first.
  if (fromBuffer && !_itemTempBuffer.empty()) {
    eng::Object* item = _itemTempBuffer.back();
    _itemTempBuffer.pop_back();
    Place(*item, index);
    _itemFactory->Recycle(*item, index);
    return *item;
  }
  if (!_itemPool.empty()) {
    eng::Object* item = _itemPool.back();
    _itemPool.pop_back();
    Place(*item, index);
    item->SetActive(true);
    _itemFactory->Recycle(*item, index);
    return *item;
  }
  // Recycle is not called for a new object, so CreateNew has to fill it for the index itself.
  eng::Object& item = _itemFactory->CreateNew(index, *_content);
  Place(item, index);
  return item;
}

void ListView::LateUpdate(const eng::FrameTime&) {
  if (IsInitialized() && _itemCount > 0) Cull();
}

void ListView::Cull() {
  if (!IsInitialized()) return;
  auto [min, max] = VisibleRange(GetContentDist());
  if (min >= _itemCount && max < 0) {
    PurgeShownItems(true);
    return;
  }
  // The unclamped range is compared, so this also ends the work early while the list stays
  // scrolled past an end.
  if (min == _visibleItemMinIndex && max == _visibleItemMaxIndex) return;
  _visibleItemMinIndex = min;
  _visibleItemMaxIndex = max;
  if (min >= _itemCount || max < 0) {
    if (!_shownItems.empty()) PurgeShownItems(false);
    return;
  }
  // A range of -2 to 2 in a list of 10 becomes 0 to 2.
  const int first = std::max(min, 0), last = std::min(max, _itemCount - 1);

  if (_shownItems.empty()) {
    _shownItemMinIndex = first;
    _shownItemMaxIndex = last;
    for (int i = first; i <= last; ++i) _shownItems.push_back(&CreateOrRecycle(i, false));
    return;
  }

  if (max < _shownItemMinIndex || _shownItemMaxIndex < min) {
    // A jump: the shown objects are refilled in place for the new indices.
    const int needed = last - first + 1;
    // With 0 to 3 shown and 10 to 12 needed, three objects are refilled and the fourth goes to the
    // pool. If more are needed than shown, the rest come from the pool or the factory.
    int k = 0;
    for (; k < needed && k < static_cast<int>(_shownItems.size()); ++k) {
      eng::Object& item = *_shownItems[k];
      PurgeOne(item);
      Place(item, first + k);
      _itemFactory->Recycle(item, first + k);
    }
    for (; k < needed; ++k) _shownItems.push_back(&CreateOrRecycle(first + k, false));
    while (static_cast<int>(_shownItems.size()) > needed) {
      eng::Object* item = _shownItems.back();
      _shownItems.pop_back();
      PurgeOne(*item);
      item->SetActive(false);
      _itemPool.push_back(item);
    }
    // Until this is set, IndexOfItem still counts from the old first index, also when called from
    // the factory during the loops above.
    _shownItemMinIndex = first;
    _shownItemMaxIndex = last;
    return;
  }

  // An overlap: what left one end goes round to the other through the buffer.
  _itemTempBuffer.clear();
  // Both ends are trimmed before either grows, so the freed objects are there to reuse. Going from
  // 0 to 3 to 1 to 4, the object of item 0 is buffered and comes back as item 4 without being
  // deactivated.
  while (_shownItemMaxIndex > max) {
    eng::Object* item = _shownItems.back();
    PurgeOne(*item);
    _itemTempBuffer.push_back(item);
    _shownItems.pop_back();
    --_shownItemMaxIndex;
  }
  while (_shownItemMinIndex < min) {
    eng::Object* item = _shownItems.front();
    PurgeOne(*item);
    _itemTempBuffer.push_back(item);
    _shownItems.erase(_shownItems.begin());
    ++_shownItemMinIndex;
  }
  while (_shownItemMinIndex > std::clamp(min, 0, _itemCount - 1)) {
    --_shownItemMinIndex;
    _shownItems.insert(_shownItems.begin(), &CreateOrRecycle(_shownItemMinIndex, true));
  }
  while (_shownItemMaxIndex < std::min(max, _itemCount - 1)) {
    ++_shownItemMaxIndex;
    _shownItems.push_back(&CreateOrRecycle(_shownItemMaxIndex, true));
  }
  // Objects that found no new index are deactivated only now, then pooled.
  for (eng::Object* item : _itemTempBuffer) item->SetActive(false);
  _itemPool.insert(_itemPool.end(), _itemTempBuffer.begin(), _itemTempBuffer.end());
  _itemTempBuffer.clear();
}

// --- snapping ------------------------------------------------------------------------------------

void ListViewSnapper::Awake() {
  if (_prevButton)
    _prevClicked = _prevButton->clicked.Connect([this] {
      // During a snap this is the snap's target, so quick clicks add up: a second click on the way
      // from 2 to 1 aims at 0.
      int index = CurrentIndex();
      if (index <= 0) return;
      StartSnap(index - 1);
      if (Listener) Listener->OnSnapBecamePossible();
    });
  if (_nextButton)
    _nextClicked = _nextButton->clicked.Connect([this] {
      int index = CurrentIndex();
      if (!_listView || index >= _listView->ItemCount() - 1) return;
      StartSnap(index + 1);
      if (Listener) Listener->OnSnapBecamePossible();
    });
}

void ListViewSnapper::OnDisable() {
  // Forgetting the nearest item makes Update report it anew once the component runs again.
  _nearestItemIndex = -1;
  _isDragging = false;
  EndSnap();
}

void ListViewSnapper::UpdateButtons(int index) {
  if (!_listView) return;
  if (_prevButton) _prevButton->GetObject().SetActive(index != 0);
  if (_nextButton) _nextButton->GetObject().SetActive(index != _listView->ItemCount() - 1);
}

// Aims the spring at an item, also in the middle of another snap. The scroll view's own elasticity
// and inertia are switched off, as they would pull against the spring; EndSnap turns them on
// again.
void ListViewSnapper::StartSnap(int index) {
  _isSnapping = true;
  _snapItemIndex = index;
  _snapDist = _listView->GetSnapDist(index);
  eng::ScrollRect& scroll = _listView->Scroll();
  scroll.movement = eng::ScrollMovement::Unrestricted;
  scroll.inertia = false;
  _snapVel = scroll.Velocity().x;
}

void ListViewSnapper::EndSnap() {
  bool was = _isSnapping;
  _isSnapping = false;
  _snapItemIndex = -1;
  if (!_listView) return;
  eng::ScrollRect& scroll = _listView->Scroll();
  scroll.movement = eng::ScrollMovement::Elastic;
  scroll.inertia = true;
  // Movement is stopped only if a snap was running, so a drag that begins without one leaves the
  // scroll view's velocity alone.
  if (was) scroll.StopMovement();
}

void ListViewSnapper::Update(const eng::FrameTime& time) {
  if (!_listView || !_listView->IsInitialized() || _listView->ItemCount() == 0) return;
  ListView& list = *_listView;
  int nearest = list.CalculateItemIndexNearFirstPlace();
  if (nearest != _nearestItemIndex) {
    // The change is recorded only when the item has an object; otherwise it is tried again next
    // frame, after Cull may have created it.
    if (eng::Object* item = list.GetShownItemOrDefault(nearest)) {
      _nearestItemIndex = nearest;
      UpdateButtons(nearest);
      if (Listener) Listener->OnNearestItemChanged(nearest, item);
    }
  }
  if (!_isSnapping) return;
  float p = list.GetContentPos();
  float e = p + _snapDist;
  // Both limits must be met to settle: a fast pass over the target is not an arrival, nor is a
  // slow start far from it.
  if (std::abs(e) > 2 || std::abs(_snapVel) > 30) {
    // With stiffness 100 and damping 15 this stepping stops converging at 0.1 s, so a longer frame
    // is replaced by a short step. From -200 towards -240 at rest, dt = 0.02 gives velocity -80
    // and position -201.6.
    float dt = time.deltaTime > 0.1f ? 1.0f / 60 : time.deltaTime;
    _snapVel = CalculateSpringDampVelocity(p, -_snapDist, _snapVel, dt);
    list.SetContentPos(p + dt * _snapVel);
    return;
  }
  list.SetContentPos(-_snapDist);
  _snapVel = 0;
  // The snap stays open until the target has an object, so the listener gets a real item here.
  if (eng::Object* item = list.GetShownItemOrDefault(_snapItemIndex)) {
    // Copied because EndSnap resets _snapItemIndex to -1. The snap is closed before the listener
    // is told, so a snap started from the callback is not cancelled.
    int index = _snapItemIndex;
    if (_haptics) _haptics->Selection();
    EndSnap();
    if (Listener) Listener->OnSnapFinished(index, item);
  }
}

void ListViewSnapper::OnBeginDrag(eng::PointerEventData&) {
  if (_isDragging) return;
  if (!_isSnapping && _haptics) _haptics->Selection();
  _isDragging = true;
  EndSnap();
  if (Listener) Listener->OnSnapBecamePossible();
}

int ListViewSnapper::CalculateSnapItemOffset(float itemInterval, float velocity) {
  // A leftward drag has negative velocity and moves on to higher indices. The logarithm tames fast
  // flings: at an interval of 120, -1000 gives 150 * ln(1002) / 120 = 8.6, cut to 8, and 0 gives
  // 0.87, cut to 0.
  float sign = velocity > 0 ? -1.0f : 1.0f;
  return static_cast<int>(sign * 150 * std::log(std::abs(velocity) + 2) / itemInterval);
}

void ListViewSnapper::OnEndDrag(eng::PointerEventData&) {
  if (!_isDragging || !_listView) return;
  _isDragging = false;
  ListView& list = *_listView;
  float w = list.ItemSize() + list.Space;
  float v = list.Scroll().Velocity().x;
  int offset = CalculateSnapItemOffset(w, v);
  // At distance 250 with an interval of 120, an offset of 8 gives 10.08, so item 10, or item 7 in
  // a list of 8.
  int target = std::clamp(RoundHalfEven(list.GetContentDist() / w + static_cast<float>(offset)), 0,
                          std::max(list.ItemCount() - 1, 0));
  StartSnap(target);
}

void ListViewSnapper::SnapAndCull(int itemIndex, bool notify) {
  ListView& list = *_listView;
  list.SnapToItem(itemIndex, true);
  list.Cull();
  _isDragging = false;
  // Set by hand so that Update does not announce this item again while it stays the nearest.
  _nearestItemIndex = itemIndex;
  UpdateButtons(itemIndex);
  EndSnap();
  if (notify && Listener) {
    // May be null if the index has no object, and the listener is called all the same.
    eng::Object* item = list.GetShownItemOrDefault(itemIndex);
    Listener->OnNearestItemChanged(itemIndex, item);
    Listener->OnSnapFinished(itemIndex, item);
  }
}

void ListViewUtils::InitializeHorizontalViewportCenter(ListView& list, int itemCount,
                                                       const eng::RectTransform& itemTemplate,
                                                       IListViewItemFactory& factory) {
  eng::RectTransform* viewport = list.Scroll().Viewport();
  float viewportWidth = viewport ? viewport->Size().x : 0;
  float width = itemTemplate.Size().x;
  // Must precede Initialize, which computes the content size from it. A viewport of 300 and items
  // of 100 give 100 at each end, so the plain start-aligned snap distance already centres an item.
  list.PaddingStart = list.PaddingEnd = (viewportWidth - width) / 2;
  list.Initialize(itemCount, width, factory);
}

}  // namespace zintra

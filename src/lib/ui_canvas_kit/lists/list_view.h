// A long row or column of equally sized items in a scroll view, of which only those that reach into
// the viewport exist as live objects. Objects that scroll out are handed to the other end, or parked
// inactive in a pool, and refilled by the screen's factory for their new index; a frame whose visible
// range did not change does no work. ListViewSnapper pages a horizontal list: a released drag picks an
// item by the drag's speed and a spring brings it to the start.
#pragma once
#include <climits>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scope.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/scroll_rect.h"
#include "lib/ui_canvas_kit/clickable.h"

namespace eng {
class Haptics;
}

namespace zintra {

class IListViewItemFactory {
 public:
  virtual ~IListViewItemFactory() = default;
  virtual eng::Object& CreateNew(int index, eng::RectTransform& parent) = 0;
  virtual void Recycle(eng::Object& item, int index) = 0;
  virtual void Purge(eng::Object&) {}
};

class ListView final : public eng::Component, public eng::ILateUpdate {
 public:
  static void Describe(eng::TypeBuilder<ListView>& t);

  void Initialize(int itemCount, float itemSize, IListViewItemFactory& factory);
  bool IsInitialized() const { return _itemFactory != nullptr; }
  bool NotInitialized() const { return _itemFactory == nullptr; }
  void PurgeAndSetItemCount(int itemCount);
  void PurgeShownItems(bool resetVisibleItemRange);
  void Cull();
  void RefreshShownItems();

  int IndexOfItem(const eng::Object& item) const;
  bool IsIndexInVisibleRange(int index) const {
    return index >= _visibleItemMinIndex && index <= _visibleItemMaxIndex;
  }
  eng::Object* GetShownItemOrDefault(int index) const;
  eng::Object* TryGetShownItemByName(std::string_view name) const;
  const std::vector<eng::Object*>& GetShownItems() const { return _shownItems; }
  int ShownItemMinIndex() const { return _shownItemMinIndex; }
  int PooledCount() const { return static_cast<int>(_itemPool.size()); }

  float GetUnclampedSnapDist(int index) const { return (_itemSize + Space) * static_cast<float>(index); }
  float GetSnapDist(int index) const { return ClampDistToBound(GetUnclampedSnapDist(index)); }
  float ClampDistToBound(float dist) const;
  float GetSnapPos(int index) const { return _isHorizontal ? -GetSnapDist(index) : GetSnapDist(index); }
  float GetCenterSnapDist(int index) const;
  float GetDistFromViewportCenter(float dist) const;
  float GetContentDist() const;
  float GetContentPos() const;
  void SetContentPos(float pos);
  void SetContentPosByDist(float dist) { SetContentPos(_isHorizontal ? -dist : dist); }
  void SnapToItem(int index, bool cull);
  void StopMovement();
  float CalculateItemStartDist(int index) const {
    return PaddingStart + (_itemSize + Space) * static_cast<float>(index);
  }
  glm::vec2 CalculateItemPos2(int index) const;
  float CalculateUnclampedItemIndexNearFirstPlace() const { return GetContentDist() / (_itemSize + Space); }
  int CalculateItemIndexNearFirstPlace() const;
  // The first and last index reaching into the viewport at content distance `dist`, unclamped.
  std::pair<int, int> VisibleRange(float dist) const;

  float ItemSize() const { return _itemSize; }
  float ViewportSize() const { return _viewportSize; }
  float ContentSize() const;
  int ItemCount() const { return _itemCount; }
  bool IsHorizontal() const { return _isHorizontal; }
  eng::ScrollRect& Scroll() const { return *_scrollRect; }
  eng::RectTransform& Content() const { return *_content; }

  float PaddingStart = 0, PaddingEnd = 0, Space = 0;

  void LateUpdate(const eng::FrameTime& time) override;

 private:
  void UpdateContentSize();
  void PurgeOne(eng::Object& item);
  void Place(eng::Object& item, int index);
  eng::Object& CreateOrRecycle(int index, bool fromBuffer);

  eng::Ref<eng::ScrollRect> _scrollRect;
  eng::Ref<eng::RectTransform> _content;
  float _itemSize = 0, _viewportSize = 0;
  int _itemCount = 0;
  bool _isHorizontal = false;
  IListViewItemFactory* _itemFactory = nullptr;
  std::vector<eng::Object*> _itemPool, _itemTempBuffer, _shownItems;
  int _shownItemMinIndex = -1, _shownItemMaxIndex = -1;
  int _visibleItemMinIndex = INT_MAX, _visibleItemMaxIndex = INT_MAX;
  bool _pastEndLogged = false;
};

class IListViewSnapListener {
 public:
  virtual ~IListViewSnapListener() = default;
  virtual void OnNearestItemChanged(int, eng::Object*) {}
  virtual void OnSnapBecamePossible() {}
  virtual void OnSnapFinished(int, eng::Object*) {}
};

class ListViewSnapper final : public eng::Component,
                              public eng::IUpdate,
                              public eng::IBeginDragHandler,
                              public eng::IEndDragHandler {
 public:
  static void Describe(eng::TypeBuilder<ListViewSnapper>& t);

  int NearestItemIndex() const { return _nearestItemIndex; }
  bool IsSnapping() const { return _isSnapping; }
  void SnapAndCull(int itemIndex, bool notify);
  void StartSnap(int index);
  IListViewSnapListener* Listener = nullptr;

  // Whole items to add to the resting place for a release at `velocity` (units a second).
  static int CalculateSnapItemOffset(float itemInterval, float velocity);
  static float CalculateSpringDampVelocity(float curPos, float endPos, float curVelocity, float dt) {
    return curVelocity + dt * (-100 * (curPos - endPos) - 15 * curVelocity);
  }

  void Update(const eng::FrameTime& time) override;
  void OnBeginDrag(eng::PointerEventData& data) override;
  void OnEndDrag(eng::PointerEventData& data) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void EndSnap();
  void UpdateButtons(int index);
  int CurrentIndex() const { return _isSnapping ? _snapItemIndex : _nearestItemIndex; }

  eng::Ref<ListView> _listView;
  eng::Ref<Clickable> _prevButton, _nextButton;
  int _nearestItemIndex = -1;
  bool _isDragging = false, _isSnapping = false;
  int _snapItemIndex = -1;
  float _snapDist = 0, _snapVel = 0;
  std::shared_ptr<eng::Haptics> _haptics;
  eng::Scope _prevClicked, _nextClicked;
};

struct ListViewUtils {
  // Pads both ends by (viewport width - item width) / 2, so the end items can sit in the middle.
  static void InitializeHorizontalViewportCenter(ListView& list, int itemCount,
                                                 const eng::RectTransform& itemTemplate,
                                                 IListViewItemFactory& factory);
};

}  // namespace zintra

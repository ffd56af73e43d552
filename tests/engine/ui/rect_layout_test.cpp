// Rect transforms, canvas layout and scaling, screen-to-local mapping, native sizes.
#include <cmath>

#include "engine/core/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Each axis is compared on its own within an absolute 1e-3, for positions that went through
// anchor, pivot and scale arithmetic in floats. The text in `what` only appears when an axis
// fails.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Nothing built here is laid out by itself: a test has to call Canvas::ForceUpdateCanvases() or
// step a frame before it reads a canvas rect or a screen position. Anchor arithmetic between a
// parent and child without a canvas needs neither.
class RectLayoutTest : public uitest::UiTest {
protected:
    // A root canvas (laid out over the 1280 x 720 screen) with one child rect.
    Ref<RectTransform> MakeCanvasChild() {
        // Only the child's rect is handed back. Tests reach the canvas again by the name "canvas",
        // so this name and the lookups must change together.
        auto canvas = GameObject::Create("canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto child = GameObject::Create("child");
        child->transform().SetParent(&canvas->transform(), false);
        return child->AddComponent<RectTransform>();
    }
    // Finds the canvas by name and uses it at once, so MakeCanvasChild() must have run first in
    // the same test.
    static Rect Canvas_rect() { return GameObject::Find("canvas")->GetComponent<RectTransform>()->rect(); }
};

TEST_F(RectLayoutTest, ARootCanvasCoversTheScreenAtItsScale) {
    auto child = MakeCanvasChild();
    Canvas::ForceUpdateCanvases();
    // A rect is given relative to its own pivot, so a centred pivot on 1280 x 720 starts at (-640,
    // -360).
    EXPECT_EQ(Canvas_rect(), Rect(-640, -360, 1280, 720));
    auto scaler = GameObject::Find("canvas")->AddComponent<CanvasScaler>();
    scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution(Vector2(640, 360));
    Step();  // the UI lays canvases out every frame
    // Both ratios are 2 (1280 / 640 and 720 / 360), so the match mode plays no part. The rect
    // shrinks to 1280 / 2 by 720 / 2 units, and the local scale of 2 checked below brings it back
    // to full screen size. The position stays in screen pixels, at the centre.
    EXPECT_EQ(Canvas_rect(), Rect(-320, -180, 640, 360));
    Vector3 p = GameObject::Find("canvas")->transform().position();
    EXPECT_EQ(p, Vector3(640, 360, 0));
    EXPECT_EQ(GameObject::Find("canvas")->transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(RectLayoutTest, ACanvasWithoutARectStillLaysItsChildrenOutOverTheScreen) {
    auto canvas = GameObject::Create("hud");
    canvas->AddComponent<Canvas>();
    auto icon = GameObject::Create("icon");
    icon->transform().SetParent(&canvas->transform(), false);
    auto rt = icon->AddComponent<RectTransform>();
    // Anchor and pivot are both top-left, so the anchored position is simply the offset from the
    // screen's top-left corner. Y grows upwards: 16 from the left, and 720 - 16 = 704 from the
    // bottom.
    rt->setAnchorMin(Vector2(0, 1));
    rt->setAnchorMax(Vector2(0, 1));
    rt->setPivot(Vector2(0, 1));
    rt->setSizeDelta(Vector2(48, 48));
    rt->setAnchoredPosition(Vector2(16, -16));
    Canvas::ForceUpdateCanvases();
    Vector3 corner = icon->transform().position();  // the pivot is the icon's top-left corner
    ExpectNear(Vector2(corner.x, corner.y), Vector2(16, 704));
}

// With MatchWidthOrHeight, 0 takes the width ratio, 1 the height ratio and 0.5 their geometric
// mean: sqrt(1.6 * 1.2) is about 1.386. A plain average would give 1.4, which the tolerance of
// 1e-4 rejects. Expand takes the smaller ratio and Shrink the larger.
TEST_F(RectLayoutTest, ScalerFactorsFollowTheMatchMode) {
    struct Case {
        CanvasScaler::ScaleMode mode;
        CanvasScaler::ScreenMatchMode match;
        float matchWidthOrHeight;
        float expected;
    } cases[] = {
        // 1280 x 720 against 800 x 600: width ratio 1.6, height ratio 1.2.
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.6f},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.2f},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f,
         std::sqrt(1.6f * 1.2f)},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Expand, 0.0f, 1.2f},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 1.6f},
        {CanvasScaler::ScaleMode::ConstantPixelSize, CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 3.0f},
    };
    // A bare scaler with no game object is enough, since ComputeScaleFactor gets the screen size
    // as arguments. The 800 x 600 reference is never set here, so the expected ratios rest on the
    // scaler's default.
    CanvasScaler scaler;
    // Set once for all rows: only the ConstantPixelSize row returns it, and the others show that
    // it does not leak into ScaleWithScreenSize.
    scaler.setScaleFactor(3.0f);
    for (const Case& c : cases) {
        scaler.setUiScaleMode(c.mode);
        scaler.setScreenMatchMode(c.match);
        scaler.setMatchWidthOrHeight(c.matchWidthOrHeight);
        EXPECT_NEAR(scaler.ComputeScaleFactor(1280, 720), c.expected, 1e-4f) << c.matchWidthOrHeight;
    }
}

TEST_F(RectLayoutTest, AnchoredPositionIsMeasuredFromTheAnchorReference) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        // The anchor reference is the point inside the anchor span picked by the child's pivot,
        // and the anchored position is added to it. In the stretched row the span is the whole
        // parent and the pivot (1, 1), so the reference is the parent's corner (200, 100), and
        // adding (-10, -10) gives (190, 90).
        Vector2 localPosition;
        // Size is anchor span plus sizeDelta, and the origin is minus pivot times size. Stretched
        // row: 400 - 20 = 380 wide and 200 - 20 = 180 high, so the rect starts at (-380, -180).
        Rect rect;
    } cases[] = {
        // Centre anchors: the anchored position is the local position.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {10, 20}, {-50, -25, 100, 50}},
        // Bottom-left anchor with a bottom-left pivot, in a 400 x 200 parent centred on its pivot.
        {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {-190, -80}, {0, 0, 100, 50}},
        // Stretched with a 20-pixel inset and a top-right pivot.
        {{0, 0}, {1, 1}, {1, 1}, {-20, -20}, {-10, -10}, {190, 90}, {-380, -180, 380, 180}},
    };
    auto parent = GameObject::Create("parent");
    parent->AddComponent<RectTransform>()->setSizeDelta(Vector2(400, 200));
    for (const Case& c : cases) {
        // A new child for each row, so no anchors or pivot carry over from the row before.
        auto g = GameObject::Create("child");
        g->transform().SetParent(&parent->transform(), false);
        auto rt = g->AddComponent<RectTransform>();
        rt->setAnchorMin(c.anchorMin);
        rt->setAnchorMax(c.anchorMax);
        rt->setPivot(c.pivot);
        rt->setSizeDelta(c.sizeDelta);
        rt->setAnchoredPosition(c.anchored);
        Vector3 lp = rt->localPosition();
        ExpectNear(Vector2(lp.x, lp.y), c.localPosition);
        EXPECT_EQ(rt->rect(), c.rect);
        // Reading the value back checks the inverse path, from the local position to the anchored
        // one.
        ExpectNear(rt->anchoredPosition(), c.anchored);
    }
}

TEST_F(RectLayoutTest, ChildrenKeepTheirAnchoredPositionWhenTheParentChanges) {
    auto parent = GameObject::Create("parent");
    auto prt = parent->AddComponent<RectTransform>();
    prt->setSizeDelta(Vector2(400, 200));
    auto g = GameObject::Create("corner");
    g->transform().SetParent(&parent->transform(), false);
    auto rt = g->AddComponent<RectTransform>();
    rt->setAnchorMin(Vector2(1, 1));
    rt->setAnchorMax(Vector2(1, 1));
    rt->setAnchoredPosition(Vector2(-10, -10));
    // The parent's top-right corner is (200, 100) from its centred pivot, and the child sits 10
    // inside it on both axes.
    EXPECT_EQ(rt->localPosition(), Vector3(190, 90, 0));
    prt->setSizeDelta(Vector2(600, 300));  // the corner child follows its anchor
    // Nothing is set on the child: the corner moves to (300, 150) and the local position follows
    // at once, without a layout pass.
    EXPECT_EQ(rt->localPosition(), Vector3(290, 140, 0));
    // A pivot change keeps the anchored position, so the rect itself moves.
    rt->setPivot(Vector2(0, 0));
    // Both anchors are the same point, so the pivot has no span to move the reference along, and
    // the stored offset still holds.
    ExpectNear(rt->anchoredPosition(), Vector2(-10, -10));
    // Moving the transform moves the anchored position with it.
    rt->setLocalPosition(Vector3(300, 150, 0));
    // (300, 150) is exactly the parent's anchored corner, so the offset left over is zero.
    ExpectNear(rt->anchoredPosition(), Vector2(0, 0));
    // Moving to another parent keeps the anchored position, so it sits in the new corner.
    rt->setAnchoredPosition(Vector2(-10, -10));
    auto other = GameObject::Create("other");
    other->AddComponent<RectTransform>()->setSizeDelta(Vector2(100, 100));
    g->transform().SetParent(&other->transform(), false);
    // In a 100 x 100 parent the corner is (50, 50), so an offset of -10 gives 40 on each axis.
    EXPECT_EQ(rt->localPosition(), Vector3(40, 40, 0));
    ExpectNear(rt->anchoredPosition(), Vector2(-10, -10));
}

TEST_F(RectLayoutTest, SizeWithCurrentAnchorsAccountsForStretching) {
    auto parent = GameObject::Create("parent");
    parent->AddComponent<RectTransform>()->setSizeDelta(Vector2(400, 200));
    auto g = GameObject::Create("bar");
    g->transform().SetParent(&parent->transform(), false);
    auto rt = g->AddComponent<RectTransform>();
    rt->setAnchorMin(Vector2(0, 0.5f));
    rt->setAnchorMax(Vector2(1, 0.5f));
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30);
    // The requested size has the anchor span taken off. Horizontally the anchors span all 400
    // units, so 100 is stored as 100 - 400 = -300. Vertically they coincide, so 30 is stored as it
    // is.
    EXPECT_EQ(rt->sizeDelta(), Vector2(-300, 30));
    EXPECT_EQ(rt->rect().size(), Vector2(100, 30));
}

// With the pivot at the top-left, local x runs from 0 to 200 and local y from -100 to 0. The
// offset from the pivot is divided by the rect's own scale: at scale 2, (1130, 220) is (390, -190)
// pixels away but (195, -95) locally, which is still inside.
TEST_F(RectLayoutTest, ScreenPointsMapToLocalPointsAroundAnOffCentrePivot) {
    auto rt = MakeCanvasChild();
    rt->setPivot(Vector2(0, 1));  // top-left
    rt->setSizeDelta(Vector2(200, 100));
    rt->setAnchoredPosition(Vector2(100, 50));  // the pivot sits at screen (740, 410)
    Canvas::ForceUpdateCanvases();
    struct Case {
        Vector3 scale;
        Vector2 screen;
        Vector2 local;
        bool inside;
    } cases[] = {
        {{1, 1, 1}, {740, 410}, {0, 0}, false},  // the top edge is outside, as for any rect
        {{1, 1, 1}, {741, 409}, {1, -1}, true},
        {{1, 1, 1}, {760, 400}, {20, -10}, true},
        {{1, 1, 1}, {760, 420}, {20, 10}, false},  // above the top edge
        {{1, 1, 1}, {950, 320}, {210, -90}, false},
        {{2, 2, 1}, {760, 400}, {10, -5}, true},  // its own scale halves the offsets
        {{2, 2, 1}, {1130, 220}, {195, -95}, true},
    };
    for (const Case& c : cases) {
        // No layout pass follows, so the mapping has to work from the transform as it stands now.
        rt->setLocalScale(c.scale);
        Vector2 local;
        // The mapping succeeds for points outside the rect too, as the rows with `inside` false
        // show. Only the second call tests the bounds.
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt.get(), c.screen, nullptr, local));
        ExpectNear(local, c.local, "scale " + std::to_string(c.scale.x));
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rt.get(), c.screen, nullptr), c.inside)
            << c.screen.x << "," << c.screen.y;
    }
}

TEST_F(RectLayoutTest, ScreenPointsFollowTheCanvasScale) {
    auto rt = MakeCanvasChild();
    rt->setPivot(Vector2(0, 1));
    rt->setAnchoredPosition(Vector2(100, 50));
    auto scaler = GameObject::Find("canvas")->AddComponent<CanvasScaler>();
    scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution(Vector2(640, 360));
    // The scaler was added after the canvas was built, so this pass is what puts its scale on the
    // canvas before the mapping reads it.
    Canvas::ForceUpdateCanvases();
    // Canvas scale 2: the pivot is at (640 + 200, 360 + 100).
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(rt.get(), Vector2(860, 440), nullptr, local);
    // The pivot is at screen (840, 460), so the point is (20, -20) pixels away, and halving by the
    // canvas scale gives (10, -10).
    ExpectNear(local, Vector2(10, -10));
}

TEST_F(RectLayoutTest, NativeSizeComesFromTheSpriteRect) {
    auto rt = MakeCanvasChild();
    // Stretched anchors on purpose: SetNativeSize has to collapse them to one point, otherwise the
    // parent's size would be added to the sprite's.
    rt->setAnchorMin(Vector2(0, 0));
    rt->setAnchorMax(Vector2(1, 1));
    auto image = rt->gameObject().AddComponent<Image>();
    Sprite sprite;
    // Only the 64 x 32 size counts; the offset of 8 within the texture must not show up in the
    // result.
    sprite.setRect(Rect(8, 8, 64, 32));
    image->setSprite(&sprite);
    rt->setLocalScale(Vector3(3, 3, 3));
    image->SetNativeSize();
    EXPECT_EQ(rt->anchorMax(), rt->anchorMin());
    EXPECT_EQ(rt->rect().size(), Vector2(64, 32));
    EXPECT_EQ(rt->localScale(), Vector3(3, 3, 3));  // the scale stays
    sprite.setPixelsPerUnit(200);  // twice the canvas's reference pixels per unit
    image->SetNativeSize();
    // Native size is the sprite rect times the canvas reference over the sprite's pixels per unit:
    // 64 * 100 / 200 = 32.
    EXPECT_EQ(rt->rect().size(), Vector2(32, 16));
    // The root canvas's scaler sets the reference, for every image under it.
    auto scaler = GameObject::Find("canvas")->AddComponent<CanvasScaler>();
    scaler->setReferencePixelsPerUnit(400);
    Canvas::ForceUpdateCanvases();
    image->SetNativeSize();
    // The reference is now 400 against the sprite's 200, so the size doubles from 64 x 32.
    EXPECT_EQ(rt->rect().size(), Vector2(128, 64));
}

TEST_F(RectLayoutTest, GraphicColoursAndFillAreStoredAsTheOriginalDoes) {
    auto image = GameObject::Create("i")->AddComponent<Image>();
    image->setColor(Color(1.5f, -0.25f, 2.0f, -1.0f));
    EXPECT_EQ(image->color(), Color(1.5f, -0.25f, 2.0f, -1.0f));  // never clamped
    // One write beyond each end on the same image, so the second must also replace the 1 left by
    // the first.
    image->setFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);  // clamped to 0..1
    image->setFillAmount(-2.0f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
}

}  // namespace

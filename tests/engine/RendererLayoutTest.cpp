#include "RendererTestKit.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/paint/CustomPaint.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteView.h"
#include "engine/ui/Text3D.h"

namespace mavrel::engine {
namespace {

using Kind = RecordingPainter::Kind;

class RendererLayoutTest : public RendererFixture {
protected:
    Label& LabelOn(GameObject& parent, std::string name, std::string text, int size = 40) {
        Label& label = Make(std::move(name), &parent).AddComponent<Label>();
        label.text = std::move(text);
        label.fontSize = size;
        return label;
    }
};

TEST_F(RendererLayoutTest, TheCanvasIsFittedToThePainterKeepingItsAspect) {
    struct Case {
        const char* name;
        int width, height;
        bool sizedRoot;
        Rect stage, quarter;
    };
    // The quarter is 540x960 canvas units at (270, 480) from the centre:
    // the top-right quarter of the portrait canvas.
    const Case cases[] = {
        {"half size", 540, 960, true, {0, 0, 540, 960}, {270, 0, 270, 480}},
        {"wide window, bars left and right",
         2160,
         1920,
         true,
         {540, 0, 1080, 1920},
         {1080, 0, 540, 960}},
        {"tall window, bars above and below",
         1080,
         2400,
         true,
         {0, 240, 1080, 1920},
         {540, 240, 540, 960}},
        {"unsized root takes the portrait reference",
         540,
         960,
         false,
         {0, 0, 540, 960},
         {270, 0, 270, 480}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineTestKit local;
        Renderer renderer(local.engine);
        GameObject& canvas = local.Make("Canvas");
        if (c.sizedRoot)
            canvas.GetTransform().rectSize = {1080, 1920};
        else
            canvas.AddComponent<Image>();
        GameObject& quarter = local.Make("Quarter", &canvas);
        quarter.GetTransform().rectSize = {540, 960};
        quarter.GetTransform().localPosition = {270, 480, 0};
        RecordingPainter p(c.width, c.height);
        renderer.Draw(p);
        EXPECT_EQ(renderer.ScreenRectOf(canvas), c.stage);
        EXPECT_EQ(renderer.ScreenRectOf(quarter), c.quarter);
    }
}

TEST_F(RendererLayoutTest, PositionsCountFromTheParentsCentreUpwardsAndScale) {
    GameObject& canvas = Canvas();
    GameObject& panel = Sized("Panel", canvas, {400, 200}, {100, -100, 0});
    panel.GetTransform().localScale = {2, 2, 1};
    GameObject& badge = Sized("Badge", panel, {50, 50}, {25, 25, 0});
    Draw();
    // Centre (640, 1060), twice its size.
    EXPECT_EQ(RectOf(panel), (Rect{240, 860, 800, 400}));
    // 25 units up and right of the panel's centre, in the panel's scale.
    EXPECT_EQ(RectOf(badge), (Rect{640, 960, 100, 100}));
}

TEST_F(RendererLayoutTest, UnplacedSiblingsStackInAColumnWithoutOverlapping) {
    GameObject& panel = Sized("Panel", Canvas(), {600, 800});
    LabelOn(panel, "One", "One");
    LabelOn(panel, "Two", "Two words");
    GameObject& go = Make("Go", &panel);
    go.AddComponent<Button>();
    LabelOn(go, "GoText", "Go");
    Make("Empty", &panel);  // draws nothing, takes no room
    LabelOn(panel, "Three", "Three");
    Draw();
    const Rect box = RectOf(panel);
    std::vector<Rect> column;
    for (const char* name : {"One", "Two", "Go", "Three"})
        column.push_back(RectOf(*panel.FindChild(name)));
    // A label is its text; a button its label and padding, at least a finger.
    EXPECT_EQ(column[0].width, 60);
    EXPECT_EQ(column[0].height, 40);
    EXPECT_GE(column[2].width, 200);
    EXPECT_GE(column[2].height, 80);
    float height = 0;
    for (std::size_t i = 0; i < column.size(); ++i) {
        EXPECT_FLOAT_EQ(column[i].x + column[i].width / 2, box.x + box.width / 2) << i;
        height += column[i].height;
        if (i > 0) {
            EXPECT_FALSE(Overlap(column[i - 1], column[i])) << i;
            EXPECT_GT(column[i].y, column[i - 1].y) << i;
        }
    }
    // The column is centred in the panel.
    const float span = column.back().y + column.back().height - column.front().y;
    EXPECT_GE(span, height);
    EXPECT_FLOAT_EQ(column.front().y - box.y, box.y + box.height - (column.front().y + span));
    // The button's label sits inside it.
    const Rect text = RectOf(*go.FindChild("GoText"));
    EXPECT_TRUE(column[2].Contains(text.x, text.y) &&
                column[2].Contains(text.x + text.width, text.y + text.height));
}

TEST_F(RendererLayoutTest, ALongLabelWrapsToItsSizedParentsWidth) {
    GameObject& panel = Sized("Panel", Canvas(), {150, 400});
    LabelOn(panel, "Text", "aaaa bbbb cccc dddd", 20);
    Draw();
    // Words are 40 pixels, spaces 10: three fit on a line of 150.
    const auto* first = painter.FindText("aaaa bbbb cccc");
    const auto* second = painter.FindText("dddd");
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(second->rect.y, first->rect.y + 20);
    EXPECT_LE(RectOf(*panel.FindChild("Text")).width, 150);
}

TEST_F(RendererLayoutTest, AGridPlacesItsChildrenInItsCellsFromTheTopLeft) {
    GameObject& object = Sized("Grid", Canvas(), {300, 300});
    auto& grid = object.AddComponent<GridLayout>();
    grid.cellSize = {100, 80};
    grid.spacing = {10, 10};
    grid.columns = 2;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 3; ++i) {
        cells.push_back(&Make("Cell" + std::to_string(i), &object));
        cells.back()->AddComponent<Image>();
    }
    Draw();
    // The grid is {390, 810, 300, 300}; its 210-wide block is centred.
    EXPECT_EQ(RectOf(*cells[0]), (Rect{435, 810, 100, 80}));
    EXPECT_EQ(RectOf(*cells[1]), (Rect{545, 810, 100, 80}));
    EXPECT_EQ(RectOf(*cells[2]), (Rect{435, 900, 100, 80}));
    // A child left alone by the grid (a holder of pictures that fly onto
    // the cells) takes no cell, wherever it stands among them; what stands
    // under it at a cell's position, as the grid arranges them, is drawn
    // over that cell.
    GameObject& over = Make("Over", &object);
    over.AddComponent<LayoutIgnore>();
    over.SetSiblingIndex(1);
    GameObject& flying = Sized("Flying", over, {100, 80}, {0, -90, 0});
    flying.AddComponent<Image>();
    Draw();
    EXPECT_EQ(RectOf(*cells[1]), (Rect{545, 810, 100, 80}));
    EXPECT_EQ(RectOf(*cells[2]), (Rect{435, 900, 100, 80}));
    EXPECT_EQ(RectOf(flying), RectOf(*cells[2])) << "at the third cell's position";
    over.SetActive(false);
    // What a cell holds is cut to it.
    LabelOn(*cells[0], "Name", "Big", 200);
    Draw();
    ASSERT_NE(painter.FindText("Big"), nullptr);
    EXPECT_EQ(painter.FindText("Big")->clip, RectOf(*cells[0]));
}

TEST_F(RendererLayoutTest, LoneContainersFillTheirParentAndBarsFrameAFullSizeChild) {
    GameObject& canvas = Canvas();
    LabelOn(canvas, "Header", "Header");
    GameObject& menu = Sized("Menu", canvas, {1080, 1920});
    menu.AddComponent<Image>();
    GameObject& dialog = Sized("Dialog", canvas, {600, 400}, {0, -500, 0});
    GameObject& background = Make("Background", &dialog);
    background.AddComponent<Image>();
    LabelOn(background, "Message", "Hello");
    LabelOn(canvas, "Footer", "Footer");
    Draw();
    EXPECT_EQ(RectOf(menu), (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(RectOf(background), RectOf(dialog));
    // What comes before the covering child stands at the top, what comes
    // after it at the bottom.
    EXPECT_EQ(RectOf(*canvas.FindChild("Header")).y, 0);
    const Rect footer = RectOf(*canvas.FindChild("Footer"));
    EXPECT_EQ(footer.y + footer.height, 1920);
}

TEST_F(RendererLayoutTest, AColumnTallerThanItsRoomWrapsIntoRows) {
    GameObject& panel = Sized("Panel", Canvas(), {1000, 500});
    std::vector<GameObject*> tiles;
    for (int i = 0; i < 5; ++i) {
        tiles.push_back(&Sized("Tile" + std::to_string(i), panel, {300, 200}));
        tiles.back()->AddComponent<Image>();
    }
    Draw();
    // Three 300-wide tiles and their gaps fit in 1000; two rows of 200 in 500.
    const Rect box = RectOf(panel);
    for (GameObject* tile : tiles) {
        const Rect r = RectOf(*tile);
        EXPECT_TRUE(box.Contains(r.x, r.y) && box.Contains(r.x + r.width, r.y + r.height))
            << tile->Name();
        for (GameObject* other : tiles)
            EXPECT_TRUE(other == tile || !Overlap(r, RectOf(*other)));
    }
    EXPECT_EQ(RectOf(*tiles[0]).y, RectOf(*tiles[2]).y);
    EXPECT_GT(RectOf(*tiles[3]).y, RectOf(*tiles[2]).y);
}

TEST_F(RendererLayoutTest, AButtonWithoutTextIsCaptionedByItsName) {
    GameObject& canvas = Canvas();
    Make("BattleReportButton", &canvas).AddComponent<Button>();
    GameObject& labelled = Make("PlayButton", &canvas);
    labelled.AddComponent<Button>();
    LabelOn(labelled, "Text", "Play now");
    Draw();
    EXPECT_NE(painter.FindText("Battle Report"), nullptr);
    EXPECT_NE(painter.FindText("Play now"), nullptr);
    EXPECT_EQ(painter.FindText("Play"), nullptr);
}

// Names are ours, not the player's: a button that holds pictures, wherever
// they stand, and a picture with no picture name of its own print none.
TEST_F(RendererLayoutTest, NoNameIsPrintedWhereAPictureStands) {
    GameObject& canvas = Canvas();
    GameObject& tile = Make("CardTileButton", &canvas);
    tile.GetTransform().rectSize = {200, 300};
    tile.AddComponent<Button>();
    GameObject& picture = Make("CardImg", &tile);
    picture.GetTransform().localPosition = {0, 40, 0};
    picture.GetTransform().rectSize = {150, 150};
    picture.AddComponent<Image>();
    Draw();
    for (const auto& call : painter.Calls()) {
        EXPECT_FALSE(call.kind == Kind::Text) << "\"" << call.text << "\" is printed";
    }
    // The picture is still drawn, as a tile over its place.
    const Rect place = RectOf(picture);
    bool filled = false;
    for (const auto& call : painter.Calls())
        filled = filled || (call.kind == Kind::FillRect && call.rect == place);
    EXPECT_TRUE(filled);
}

struct FieldMarkPaint : CustomPaint {
    int calls = 0;
    void Paint(Painter& p) override {
        ++calls;
        p.Line({0, 0}, {10, 10}, {1, 0, 1, 1});
    }
};

TEST_F(RendererLayoutTest, WorldRootsDrawOnlyThroughTheCameraAndTheirOwnPainting) {
    GameObject& world = Make("GameManager");
    auto& field = world.AddComponent<FieldMarkPaint>();
    GameObject& eye = Make("Camera", &world);
    eye.SetTag("MainCamera");
    eye.GetTransform().localPosition = {0, 0, -10};
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographicSize = 5;
    camera.pixelWidth = 1080;
    camera.pixelHeight = 1920;
    GameObject& unit = Make("Unit", &world);
    unit.GetTransform().localPosition = {0, 2.5f, 0};
    unit.AddComponent<SpriteView>();
    LabelOn(world, "Stray", "not on a canvas");
    Text3D& score = Make("Score", &world).AddComponent<Text3D>();
    score.text = "12";
    GameObject& building = Make("Building1");
    building.AddComponent<BoxCollider>();
    Draw();
    EXPECT_EQ(field.calls, 1);
    EXPECT_EQ(painter.FindText("not on a canvas"), nullptr);
    // A quarter of the view above its centre; one world unit is 192 pixels.
    EXPECT_EQ(RectOf(unit), (Rect{444, 384, 192, 192}));
    // World text is centred on its point, the view's centre.
    const auto* text = painter.FindText("12");
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->rect.x + text->rect.width / 2, 540);
    EXPECT_FLOAT_EQ(text->rect.y + text->rect.height / 2, 960);
    EXPECT_FALSE(renderer.ScreenRectOf(building).has_value());
}

}  // namespace
}  // namespace mavrel::engine

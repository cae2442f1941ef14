#include "Engine/Render/Batcher.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/UIPainter.h"
#include "Engine/WorkerPool.h"
#include "tests/Engine/Support/EngineTest.h"

#include <cstring>
#include <glm/gtc/packing.hpp>
#include <map>

namespace Saltwake::Engine {
namespace {

/// Unit squares of a few looks, added in order; the runs that the batcher makes of them, each by its look
/// and its number of quads.
class Batching : public EngineTest {
protected:
    struct Look {
        Texture* Picture = nullptr;
        Material* Shading = nullptr;
        Masking Mask = Masking::None;
        bool Clipped = false;
        bool Opaque = false;
    };

public:
    /// A look, and the lower left corner of its square.
    struct Square {
        char Look;
        float X;
        float Y = 0;
        /// Added with its bounds.
        bool Bounded = false;
        /// Its bounds told once it is written.
        bool Told = false;
    };

protected:
    Batching() {
        const auto material = [&](std::string_view shader, float hue = 0, Color color = Color::White()) {
            _materials.push_back(Material::Create(shader));
            _materials.back()->SetFloat("_HUE", hue);
            _materials.back()->SetColor("_Color", color);
            return _materials.back().Get();
        };
        Material* lit = material("Sprite/Lit");
        _looks['a'] = {_one.Get(), lit};
        _looks['b'] = {_two.Get(), lit};
        _looks['d'] = {_three.Get(), lit};
        _looks['m'] = {_one.Get(), lit, Masking::Inside};
        _looks['c'] = {_one.Get(), lit, Masking::None, /*Clipped=*/true};
        _looks['o'] = {_one.Get(), lit, Masking::None, false, /*Opaque=*/true};
        // A vertex shader that moves corners.
        _looks['w'] = {_one.Get(), material("Sprite/Wind")};
        // Two that differ only in what their vertices carry, and one whose tint a vertex cannot hold.
        _looks['r'] = {_one.Get(), material("Sprite/Burst")};
        _looks['s'] = {_one.Get(), material("Sprite/Burst", 120)};
        _looks['x'] = {_one.Get(), material("Sprite/Burst", 0, {2, 2, 2, 1})};
    }

    /// The runs, as the look of each and its number of quads: "a2 b1".
    std::string Runs(const std::vector<Square>& squares) { return Batch(squares, Writing::AtOnce).Runs; }

    enum class Writing {
        AtOnce,
        /// By tasks of the workers, the corners lying apart until then.
        Later,
        /// Every other square so, beginning with the second.
        InTurn,
    };

    struct Batched {
        std::string Runs;
        /// Every vertex, to the bit.
        std::vector<std::array<std::uint8_t, sizeof(Vertex)>> Vertices;
    };
    /// The runs and every vertex, the squares written as `writing` says.
    Batched Batch(const std::vector<Square>& squares, Writing writing) {
        struct Write {
            Vertex* Into;
            Bounds Area;
            Batcher::Folding Folding;

            static void Run(void* write) {
                const Write& self = *static_cast<const Write*>(write);
                Batcher::PlaceQuad({self.Into, 4}, {}, self.Area, {{0, 0}, {1, 1}},
                                   Pixel{255, 255, 255, 255});
                self.Folding.Into({self.Into, 4});
            }
        };
        WorkerPool& workers = Deref(WorkerPool::Find());
        std::vector<std::array<Vector2, 4>> corners(squares.size());
        std::vector<Write> writes(squares.size());
        Batcher batcher;
        batcher.Begin({{-100, -100}, {100, 100}});
        for (std::size_t index = 0; index < squares.size(); ++index) {
            const Square& square = squares[index];
            const Look& look = _looks.at(square.Look);
            batcher.SetState(look.Picture, look.Shading);
            if (look.Opaque) batcher.PromiseOpaque();
            batcher.SetMasking(look.Mask);
            batcher.SetClip(look.Clipped ? std::optional<Bounds>({{-50, -50}, {50, 50}}) : std::nullopt);
            const Bounds area{{square.X, square.Y}, {square.X + 1, square.Y + 1}};
            const bool later = writing == Writing::Later || (writing == Writing::InTurn && index % 2 == 1);
            if (later) {
                corners[index] = CornersOf(area);
                Write& write = writes[index];
                const std::size_t first = batcher.AddQuadsLater(1, area, corners[index].data(),
                                                                sizeof(corners[index]), write.Folding);
                write.Into = batcher.VerticesFrom(first);
                write.Area = area;
                batcher.WrittenBy(workers.Queue(&Write::Run, &writes[index]));
                workers.Flush();
            } else if (square.Bounded)
                Batcher::PlaceQuad(batcher.AddQuads(1, area), {}, area, {{0, 0}, {1, 1}},
                                   Pixel{255, 255, 255, 255});
            else batcher.AddQuad({}, area, {{0, 0}, {1, 1}}, Pixel{255, 255, 255, 255});
            if (square.Told) batcher.Bounded(1, area);
        }
        Batched batched;
        for (const Batcher::Batch& batch : batcher.Batches()) {
            batched.Runs += fmt::format("{}{}{}", batched.Runs.empty() ? "" : " ", NameOf(batch),
                                        Batcher::QuadsIn(batcher.RangesOf(batch)));
        }
        // A vertex has no padding.
        for (const Vertex& vertex : batcher.Vertices()) {
            std::memcpy(batched.Vertices.emplace_back().data(), &vertex, sizeof(Vertex));
        }
        return batched;
    }

    static std::vector<Square> Repeated(int count, const std::vector<Square>& squares) {
        std::vector<Square> all;
        for (int time = 0; time < count; ++time) all.insert(all.end(), squares.begin(), squares.end());
        return all;
    }

private:
    char NameOf(const Batcher::Batch& batch) const {
        for (const auto& [name, look] : _looks) {
            const DrawState& state = batch.State;
            if (state.Picture == look.Picture && state.Mask == look.Mask &&
                batch.Clip.has_value() == look.Clipped && state.Opaque == look.Opaque &&
                state.Look->LooksLike(*look.Shading) && state.Look->Tint() == look.Shading->Tint()) {
                return name;
            }
        }
        return '?';
    }

    Ref<Texture> _one = New<Texture>(4, 4);
    Ref<Texture> _two = New<Texture>(4, 4);
    Ref<Texture> _three = New<Texture>(4, 4);
    std::vector<Ref<Material>> _materials;
    std::map<char, Look> _looks;
};

struct BatchingCase {
    const char* What;
    std::vector<Batching::Square> Squares;
    const char* Runs;
};

const std::vector<BatchingCase>& JoiningCases() {
    static const std::vector<BatchingCase> cases = {
        {"one look after another", {{'a', 0}, {'a', 0.5f}, {'a', 3}}, "a3"},
        {"past what stands apart", {{'a', 0}, {'b', 5}, {'a', 0.5f}}, "a2 b1"},
        {"not past what it overlaps", {{'a', 0}, {'b', 0.5f}, {'a', 1}}, "a1 b1 a1"},
        {"past what it only touches", {{'a', 0}, {'b', 1}, {'a', 2}}, "a2 b1"},
        {"to the earliest it can reach, leaving the later for what follows",
         {{'a', 0}, {'b', 0}, {'a', 5}, {'b', 5}},
         "a2 b2"},
        {"no further than the first run that it overlaps",
         {{'a', 0}, {'b', 0}, {'a', 0.5f}, {'b', 5}, {'a', 5}},
         "a1 b2 a2"},
        {"a clip is part of the look", {{'a', 0}, {'c', 0}, {'b', 5}, {'c', 0.5f}}, "a1 c2 b1"},
        {"opaque squares go on in a blended run of their look", {{'a', 0}, {'o', 0}, {'o', 5}}, "a3"},
        {"but a blended one does not go on in an opaque run", {{'o', 0}, {'a', 0}}, "o1 a1"},
        {"what the vertices carry is no part of the look",
         {{'r', 0}, {'s', 0.5f}, {'b', 5}, {'s', 0}},
         "r3 b1"},
        {"a tint that the vertices cannot hold is", {{'r', 0}, {'x', 0.5f}}, "r1 x1"},
    };
    return cases;
}

TEST_F(Batching, AFinishedRunGoesBackToTheEarliestOfItsLookThatNothingBetweenOverlaps) {
    for (const BatchingCase& one : JoiningCases()) EXPECT_EQ(Runs(one.Squares), one.Runs) << one.What;
}

/// Run under the thread sanitizer too.
using BatchingThreads = Batching;

TEST_F(BatchingThreads, QuadsThatTheWorkersWriteJoinAndCoverAsThoseWrittenAtOnce) {
    std::vector<BatchingCase> cases = JoiningCases();
    // Runs of few and of many quads, the latter outgrowing the storage while the workers write.
    std::vector<Square> many = {{'b', 5}};
    for (const Square& square : Repeated(40, {{'a', 0}, {'r', 30}, {'a', 10}})) many.push_back(square);
    many.push_back({'b', 5});
    cases.push_back({"few", {{'b', 5}, {'a', 0}, {'a', 10}, {'b', 5}}, "b2 a2"});
    cases.push_back({"many, between others", many, "b2 a80 r40"});
    // In turn, a run that holds both: what it covers is read from the vertices of those written at once.
    cases.push_back({"not past what a square written at once overlaps",
                     {{'a', 0}, {'b', 10}, {'a', 10}, {'a', 30}},
                     "a1 b1 a2"});
    // Its run is named for the first look that draws alike.
    cases.push_back({"what a material folds, both ways", {{'s', 0}, {'s', 3}, {'s', 6}}, "r3"});
    for (const BatchingCase& one : cases) {
        const Batched atOnce = Batch(one.Squares, Writing::AtOnce);
        for (const Writing writing : {Writing::Later, Writing::InTurn}) {
            const Batched later = Batch(one.Squares, writing);
            EXPECT_EQ(later.Runs, one.Runs) << one.What;
            EXPECT_EQ(later.Vertices, atOnce.Vertices)
                << one.What << (writing == Writing::InTurn ? ", in turn" : "");
        }
    }
}

/// Run under the thread sanitizer too.
using PaintingThreads = EngineTest;

TEST_F(PaintingThreads, APainterWhoseQuadsTheWorkersCopyHandsOverWhatItWouldAtOnce) {
    const Ref<Texture> one = New<Texture>(4, 4);
    const Ref<Texture> two = New<Texture>(4, 4);
    // Materials that fold a tint and a carried value into the vertices.
    const Ref<Material> red = Material::Create("Sprite/Lit");
    red->SetColor("_Color", {1, 0, 0, 1});
    const Ref<Material> burst = Material::Create("Sprite/Burst");
    burst->SetFloat("_HUE", 120);
    Material* const looks[] = {nullptr, burst.Get(), red.Get()};
    // Quads of two pictures and three materials, some over others and some clipped, and a panel written
    // down in the first painting and laid again in the second.
    const auto paint = [&](UIPainter& painter, PaintRecord& panel, bool lays) {
        const auto element = [&](Material* look, std::optional<Bounds> clip) {
            painter.BeginElement(Transform{}, {{-50, -50}, {50, 50}}, {.Clip = clip}, {.IsScreen = false});
            painter.SetMaterial(look);
        };
        if (lays) {
            painter.Replay(panel);
        } else {
            painter.BeginRecording(panel);
            element(nullptr, std::nullopt);
            for (const float x : {-40.0f, -30.0f, -20.0f})
                painter.DrawQuad(one.Get(), {{x, -40}, {x + 5, -35}}, {{0, 0}, {1, 1}}, Color::White());
            painter.EndRecording();
        }
        for (int index = 0; index < 60; ++index) {
            const float x = static_cast<float>(index % 12) * 3 - 10;
            element(looks[index % 3],
                    index % 5 == 0 ? std::optional<Bounds>({{-5, -5}, {5, 5}}) : std::nullopt);
            painter.DrawQuad(index % 2 == 0 ? one.Get() : two.Get(), {{x, x}, {x + 4, x + 4}},
                             {{0, 0}, {1, 1}}, Color(1, 0.5f, 0.25f, 1));
        }
    };
    const auto handed = [](const Batcher& batcher) {
        std::vector<std::string> runs;
        for (const Batcher::Batch& batch : batcher.Batches()) {
            std::string run = fmt::format("{} {} {}:", fmt::ptr(batch.State.Picture),
                                          fmt::ptr(batch.State.Look), batch.Clip.has_value());
            for (const Batcher::VertexRange& range : batcher.RangesOf(batch))
                run += fmt::format(" {}-{}", range.First, range.End);
            runs.push_back(run);
        }
        std::vector<std::array<std::uint8_t, sizeof(Vertex)>> vertices;
        for (const Vertex& vertex : batcher.Vertices())
            std::memcpy(vertices.emplace_back().data(), &vertex, sizeof(Vertex));
        return std::pair(runs, vertices);
    };

    UIPainter atOnce;
    UIPainter later;
    PaintRecord atOncePanel;
    PaintRecord laterPanel;
    Batcher atOnceBatcher;
    Batcher laterBatcher;
    for (const bool lays : {false, true}) {
        atOnceBatcher.Begin({{-100, -100}, {100, 100}});
        paint(atOnce, atOncePanel, lays);
        atOnce.Flush(atOnceBatcher);
        // The second painting begins while the batcher still waits for the first's task.
        paint(later, laterPanel, lays);
        laterBatcher.Begin({{-100, -100}, {100, 100}});
        later.FlushLater(laterBatcher);
        Deref(WorkerPool::Find()).Flush();
        EXPECT_EQ(handed(laterBatcher), handed(atOnceBatcher)) << lays;
    }
    ASSERT_EQ(laterPanel.Vertices.size(), 12u);
    EXPECT_EQ(laterPanel.Vertices[0].Position, Vector2(-40, -40));
}

TEST_F(PaintingThreads, WhatAPainterPaintsAfterItsTaskHasRunLeavesWhatItHandedOverAsItWas) {
    const Ref<Texture> one = New<Texture>(4, 4);
    const Ref<Texture> two = New<Texture>(4, 4);
    UIPainter painter;
    const auto element = [&] {
        painter.BeginElement(Transform{}, {{-50, -50}, {50, 50}}, {}, {.IsScreen = false});
    };
    const auto square = [&](Texture* picture, float corner) {
        painter.DrawQuad(picture, {{corner, corner}, {corner + 4, corner + 4}}, {{0, 0}, {1, 1}},
                         Color::White());
    };
    // Each square over the one before, so that the last cannot go back into the first one's run.
    Batcher batcher;
    batcher.Begin({{-100, -100}, {100, 100}});
    element();
    square(one.Get(), 0);
    square(two.Get(), 2);
    square(one.Get(), 4);
    painter.FlushLater(batcher);
    Deref(WorkerPool::Find()).Flush();
    // Painting again waits for the task, then writes far away over the vertices that the task copied.
    element();
    for (const float corner : {80.0f, 86.0f, 92.0f}) square(one.Get(), corner);

    std::vector<std::pair<Texture*, std::size_t>> runs;
    for (const Batcher::Batch& batch : batcher.Batches())
        runs.emplace_back(batch.State.Picture, Batcher::QuadsIn(batcher.RangesOf(batch)));
    const std::vector<std::pair<Texture*, std::size_t>> handed = {
        {one.Get(), 1}, {two.Get(), 1}, {one.Get(), 1}};
    EXPECT_EQ(runs, handed);
    ASSERT_EQ(batcher.Vertices().size(), 12u);
    EXPECT_EQ(batcher.Vertices()[8].Position, Vector2(4, 4));
    painter.Discard();
}

TEST_F(Batching, MarksAndWhatAVertexShaderMovesKeepTheirPlaces) {
    // Masked runs neither join nor are joined, but what stands apart passes them.
    EXPECT_EQ(Runs({{'m', 0}, {'b', 5}, {'m', 0.5f}}), "m1 b1 m1");
    EXPECT_EQ(Runs({{'a', 0}, {'m', 5}, {'a', 0.5f}}), "a2 m1");
    // A moving shader may reach anywhere: nothing passes it, and it passes nothing.
    EXPECT_EQ(Runs({{'a', 0}, {'w', 5}, {'a', 0.5f}}), "a1 w1 a1");
    EXPECT_EQ(Runs({{'w', 0}, {'b', 5}, {'w', 0.5f}}), "w1 b1 w1");
}

TEST_F(Batching, ARunOfFewQuadsIsKeptAsPiecesAndOfManyAsOneRectangle) {
    // Squares at 0 and at 10 do not reach over 5, between them; forty of them do, as one rectangle.
    EXPECT_EQ(Runs({{'b', 5}, {'a', 0}, {'a', 10}, {'b', 5}}), "b2 a2");
    std::vector<Square> many = {{'b', 5}};
    for (const Square& square : Repeated(20, {{'a', 0}, {'a', 10}})) many.push_back(square);
    many.push_back({'b', 5});
    EXPECT_EQ(Runs(many), "b1 a40 b1");
}

TEST_F(Batching, QuadsAddedWithTheirBoundsCoverARunAsThoseReadBackDo) {
    // A run of many quads, some added with their bounds: it reaches over whatever lies between any
    // of them, so the square at `between` cannot go back past it.
    const auto runs = [&](float between, const std::vector<Square>& run) {
        std::vector<Square> squares = {{'b', between}};
        squares.insert(squares.end(), run.begin(), run.end());
        squares.push_back({'b', between});
        return Runs(squares);
    };
    const std::vector<Square> plain = Repeated(20, {{'a', 0}});
    const std::vector<Square> far = Repeated(20, {{'a', 40}});
    const auto joined = [](std::vector<Square> one, const std::vector<Square>& other) {
        one.insert(one.end(), other.begin(), other.end());
        return one;
    };
    // Bounds given with the quads, or told once they are written.
    for (const Square middle : {Square{'a', 20, 0, true}, Square{'a', 20, 0, false, true}}) {
        const std::vector<Square> bounded = Repeated(20, {middle});
        EXPECT_EQ(runs(10, joined(plain, bounded)), "b1 a40 b1");
        EXPECT_EQ(runs(30, joined(bounded, far)), "b1 a40 b1");
        EXPECT_EQ(runs(30, joined(joined(plain, bounded), far)), "b1 a60 b1");
        EXPECT_EQ(runs(50, joined(plain, bounded)), "b2 a40");
    }
}

TEST_F(Batching, LooksBackOverTwentyFourRunsAtMost) {
    // Runs of two looks, each over the one before: none of them joins another.
    const auto between = [](int count) {
        std::vector<Square> squares = {{'a', 0}};
        for (int index = 0; index < count; ++index) squares.push_back({index % 2 == 0 ? 'b' : 'd', 10});
        squares.push_back({'a', 0.5f});
        return squares;
    };
    EXPECT_TRUE(Runs(between(23)).starts_with("a2 b1 d1"));
    EXPECT_TRUE(Runs(between(24)).starts_with("a1 b1 d1"));
    EXPECT_TRUE(Runs(between(24)).ends_with("d1 a1"));
}

using BatchingMaterials = EngineTest;

TEST_F(BatchingMaterials, TintAndCarryAMaterialsValuesAsTheyStandEachTimeItIsSet) {
    const Ref<Material> burst = Material::Create("Sprite/Burst");
    const Ref<Material> lit = Material::Create("Sprite/Lit");
    Batcher batcher;
    batcher.Begin({{-10, -10}, {10, 10}});
    const auto add = [&](Material* material) {
        batcher.SetState(nullptr, material);
        batcher.AddQuad({}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, Pixel{255, 255, 255, 255});
    };
    add(burst);
    // Set again unchanged, after a change, after a change back, after a value set as it was, and after
    // another material and none.
    add(burst);
    burst->SetColor("_Color", {1, 0, 0, 1});
    burst->SetFloat("_HUE", 90);
    add(burst);
    burst->SetColor("_Color", {1, 1, 1, 1});
    add(burst);
    burst->SetFloat("_HUE", 90);
    add(burst);
    lit->SetColor("_Color", {0, 0, 1, 1});
    add(lit);
    add(nullptr);
    add(burst);

    const std::span<const Vertex> vertices = batcher.Vertices();
    ASSERT_EQ(vertices.size(), 8u * 4);
    const auto quad = [&](int index) { return vertices[index * 4 + 2]; };
    const std::uint16_t ninety = glm::packHalf1x16(90);
    const Pixel white{255, 255, 255, 255};
    const Pixel red{255, 0, 0, 255};
    const Pixel blue{0, 0, 255, 255};
    const struct {
        Pixel Tint;
        std::uint16_t Hue;
    } wanted[] = {{white, 0},      {white, 0}, {red, ninety}, {white, ninety},
                  {white, ninety}, {blue, 0},  {white, 0},    {white, ninety}};
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(quad(index).Tint, wanted[index].Tint) << index;
        EXPECT_EQ(quad(index).Carried[0], wanted[index].Hue) << index;
    }
}

} // namespace
} // namespace Saltwake::Engine

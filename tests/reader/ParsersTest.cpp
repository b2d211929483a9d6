/*
 * Checks the reader's parsers as plain functions, without a device or a window. A style text
 * becomes a cast of sides and colours, and that cast is handed to the two parsers that turn scene
 * documents or a written script into linked blocks. The haptic parser stands apart and gives timed
 * steps. In each, input that makes no sense has to be skipped, kept as text or answered with an
 * empty result.
 */
#include "reader/chat/script/BlockParsers.h"
#include "reader/haptics/HapticPattern.h"

#include <gmock/gmock.h>

namespace Zintu::Test {

using namespace testing;

namespace {

// Collects one field from all blocks, so a single expectation covers the whole list and a failure
// shows which block is wrong.
template <typename T>
QList<T> Column(const BlockList& blocks, T Block::*field)
{
    QList<T> values;
    for (const Block& block : blocks)
        values.append(block.*field);
    return values;
}

} // namespace

TEST(StyleFile, GivesSidesAndColoursAndSkipsWhatItCannotRead)
{
    // Anna comes twice and the later line wins: the space before the name is dropped and so are
    // the digits after the first six, which leaves FF8800. Lines without a colon or a name are
    // skipped. Cy and Di are kept as characters without a valid colour, one for too few digits and
    // one for the space before them. Names are matched by case.
    const Cast cast =
        Cast::Parse("Anna:000000\nx\nno colon\n:FFFFFF\n Anna:FF8800AA\r\n!!Ben:3366CC\nCy:FF88\nDi: FF8800");

    EXPECT_THAT(cast.charactersColors.keys(), UnorderedElementsAre("Anna", "Ben", "Cy", "Di"));
    EXPECT_EQ(cast.ColorOf("Anna"), QColor(0xFF, 0x88, 0));
    EXPECT_EQ(cast.ColorOf("Ben"), QColor(0x33, 0x66, 0xCC));
    for (const char* name : {"Cy", "Di", "anna", ""})
        EXPECT_FALSE(cast.ColorOf(name).isValid()) << name;
    EXPECT_TRUE(cast.IsMain("Ben"));
    EXPECT_FALSE(cast.IsMain("ben"));
}

TEST(SceneDocuments, BecomeLinkedBlocksThatInheritTheirPictures)
{
    const BlockList blocks = ParseScenes(
        {{{{"id", "a"}, {"bg_image", "sea.png"}, {"scene_audio", "tide.mp3"}},
          {{{"text", "[b]Hi[/b]"}, {"inline_image", "map.png"}}, {{"text", 12}, {"character", QVariant()}}}},
         {{{"id", "empty"}, {"bg_image", "unseen.png"}}, {}},
         {{{"id", "b"}, {"type", "text"}}, {DocumentMap{{"character", "Ben"}}}}},
        Cast::Parse("!Ben:3366CC"));

    EXPECT_THAT(Column(blocks, &Block::text), ElementsAre("<b>Hi</b>", "12", ""));
    // The scene without blocks passes nothing on: the last block takes sea.png from the scene
    // before it, and unseen.png appears nowhere.
    EXPECT_THAT(Column(blocks, &Block::sceneImage), Each("sea.png"));
    // An inline picture carries on to later blocks of its own scene but, unlike the scene's
    // picture, does not cross into the next.
    EXPECT_THAT(Column(blocks, &Block::inlineImage), ElementsAre("map.png", "map.png", ""));
    EXPECT_THAT(Column(blocks, &Block::sceneAudio), ElementsAre("tide.mp3", "tide.mp3", ""));
    EXPECT_THAT(Column(blocks, &Block::sceneType), ElementsAre("default", "default", "text"));
    EXPECT_THAT(Column(blocks, &Block::isFirstBlockOfScreen), ElementsAre(true, false, true));
    EXPECT_THAT(Column(blocks, &Block::sibilingCount), ElementsAre(2, 2, 1));
    EXPECT_THAT(Column(blocks, &Block::side), ElementsAre(Block::Centre, Block::Centre, Block::Right));
    // The links are the addresses of the list's own blocks and run on across the border between
    // two scenes.
    EXPECT_THAT(Column(blocks, &Block::previous), ElementsAre(nullptr, &blocks[0], &blocks[1]));
    EXPECT_THAT(Column(blocks, &Block::next), ElementsAre(&blocks[1], &blocks[2], nullptr));
}

TEST(TextScript, IsCutIntoScreensAndLines)
{
    const BlockList blocks = ParseScript("TITLE: A Tale\r\nEPISODE: 1\r\n\r\n"
                                         "SCENE sea.png <<tide.mp3>>\n+ map.png\n@Ben #sad: [i]No[/i] <sigh.mp3>\n"
                                         "@Anna: Yes\n++ wave.mp4\n\n"
                                         "@nobody > speaks <",
                                         Cast::Parse("!Ben:3366CC"));

    // The title and episode lines give no blocks, and the blank line after them starts the first
    // screen. The last line begins like a speaker's but has no colon, so it stays as text.
    EXPECT_THAT(Column(blocks, &Block::text), ElementsAre("<i>No</i>", "Yes", "", "@nobody > speaks <"));
    EXPECT_THAT(Column(blocks, &Block::avatar), ElementsAre("Ben-sad.png", "Anna.png", "", ""));
    EXPECT_THAT(Column(blocks, &Block::blockAudio), ElementsAre("sigh.mp3", "", "", ""));
    EXPECT_THAT(Column(blocks, &Block::sceneAudio), ElementsAre("tide.mp3", "tide.mp3", "", ""));
    // The block with the full-screen picture belongs to the first screen but takes neither its
    // picture nor its sound.
    EXPECT_THAT(Column(blocks, &Block::sceneImage), ElementsAre("sea.png", "sea.png", "", ""));
    EXPECT_THAT(Column(blocks, &Block::inlineImage), ElementsAre("map.png", "map.png", "", ""));
    EXPECT_THAT(Column(blocks, &Block::fullScreenImage), ElementsAre("", "", "wave.mp4", ""));
    EXPECT_THAT(Column(blocks, &Block::isFirstBlockOfScreen), ElementsAre(true, false, false, true));
    EXPECT_EQ(blocks[0].side, Block::Right);
}

TEST(HapticPatternText, IsAWalkOfDelaysAndCodes)
{
    // Delays are in milliseconds and become seconds, so 250 gives 0.25. What follows a delay is
    // its code, even when it is a number or starts with a space. A word where a delay is due is
    // passed over, and a delay left over after a full step gives a step with an empty code. The
    // leading 1 does not limit the walk to one step, but a negative, broken or missing first
    // number gives none.
    const std::pair<const char*, QList<HapticPattern::Step>> cases[] = {
        {"2,100,h,250,l", {{0.1, "h"}, {0.25, "l"}}},
        {"1,100,h,200", {{0.1, "h"}, {0.2, {}}}},
        {"2,x,100,l", {{0.1, "l"}}},
        {" 1 , 500.0 , h", {{0.5, " h"}}},
        {"1,100,200", {{0.1, "200"}}},
        {"1,100", {}},
        {"-1,100,h", {}},
        {"1.5,100,h", {}},
        {"0,nan,h", {}},
        {"", {}},
    };
    for (const auto& [text, steps] : cases)
        EXPECT_TRUE(HapticPattern::Parse(text).steps == steps) << text;
}

} // namespace Zintu::Test

/*
 * Tests loading and saving of the option boxes against a fake profile section. LoadOptions reads
 * each key through a ProfileRead callback that takes a default and a size. OptionsToKeep returns
 * key/value writes, which Apply stores in the section, so saving and reloading can be chained. The
 * cases cover defaults, yes/no parsing, the mapping of each key, the round trip and keys left
 * alone under unchecked parents.
 */
#include "kraxwin/panel/profile_options.h"

#include <gtest/gtest.h>

#include <map>

namespace kraxwin {
namespace {

// A section as the profile service sees it: absent keys give the default, values are cut to
// size - 1 characters.
struct FakeSection {
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> keys;

  ProfileRead Reader() const {
    // The callback captures this, so the section must outlive it.
    return [this](std::string_view key, std::string_view default_value, std::size_t size) {
      auto found = keys.find(key);
      std::string value(found == keys.end() ? default_value : found->second);
      // Keeps at most size - 1 characters: with size 4, "yesno" becomes "yes".
      return value.substr(0, size - 1);
    };
  }
  void Apply(const std::vector<ProfileWrite>& writes) {
    for (const ProfileWrite& write : writes)
      keys[write.key] = write.value;
  }
};

// With no keys, every box takes its default, the date comes from the second argument and no drive
// is marked.
TEST(LoadOptions, NoSectionGivesTheDefaults) {
  FakeSection section;
  LoadedOptions loaded = LoadOptions(section.Reader(), "12.12.26");
  OptionBoxes expected;
  expected.date = "12.12.26";
  EXPECT_EQ(loaded.boxes, expected);
  EXPECT_EQ(ListPartitionsOf(loaded.drives), "");
  EXPECT_EQ(EnablesOf(loaded.boxes), OptionEnables{});
}

TEST(LoadOptions, FamilyAUnlessNoAndFamilyBOnlyIfYes) {
  // Each value is tried on a family A key (ConfirmFiles) and a family B key
  // (DeleteRecursively); values are cut to 3 characters before the exact comparison.
  struct Case {
    const char* value;
    bool family_a, family_b;
  };
  // Family A is true unless the cut value is exactly "no". Family B is true only for exactly
  // "yes". So "yesno" cut to "yes" sets both, while "no " and "nope" (cut to "nop") set only A.
  const Case cases[] = {
      {"no", false, false},  {"yes", true, true},  {"No", true, false},
      {"YES", true, false},  {"", true, false},    {"yesno", true, true},
      {"nope", true, false}, {"no ", true, false}, {"\x01\xff", true, false},
  };
  for (const Case& c : cases) {
    FakeSection section;
    section.keys = {{"ConfirmFiles", c.value}, {"DeleteRecursively", c.value}};
    LoadedOptions loaded = LoadOptions(section.Reader(), "");
    EXPECT_EQ(loaded.boxes.confirm_files, c.family_a) << '"' << c.value << '"';
    EXPECT_EQ(loaded.boxes.recursively, c.family_b) << '"' << c.value << '"';
  }
}

TEST(LoadOptions, EveryKeyReachesItsBox) {
  FakeSection section;
  section.keys = {{"ConfirmFiles", "yes"},
                  {"DeleteHiddenFiles", "yes"},
                  {"DeleteReadOnlyFiles", "yes"},
                  {"FillWithZeroes", "yes"},
                  {"Older", "yes"},
                  {"Newer", "yes"},
                  {"Date", "31.12.91xyz"},
                  {"DeleteAccordingDate", "yes"},
                  {"ConfirmDirectories", "yes"},
                  {"KeepDirectories", "yes"},
                  {"ListPartitions", "DCz"},
                  {"AcrossPartitions", "yes"},
                  {"FirstLevelOnly", "yes"},
                  {"DeleteRecursively", "yes"}};
  // "31.12.91xyz" comes back as "31.12.91", so the date is read with room for 8 characters. In
  // "DCz", the lowercase z marks no drive.
  LoadedOptions loaded = LoadOptions(section.Reader(), "today");
  const OptionBoxes& b = loaded.boxes;
  EXPECT_TRUE(b.confirm_files && b.hidden_system && b.read_only && b.zero_fill);
  // Both radio buttons load checked; the panel corrects that at the first click.
  EXPECT_TRUE(b.older && b.newer && b.according_date);
  EXPECT_TRUE(b.confirm_directories && b.keep_directories && b.across_partitions);
  EXPECT_TRUE(b.first_level && b.recursively);
  EXPECT_EQ(b.date, "31.12.91");
  EXPECT_EQ(ListPartitionsOf(loaded.drives), "CD");
}

TEST(OptionsToKeep, RoundTripsEveryBox) {
  OptionBoxes boxes;
  boxes.confirm_files = boxes.zero_fill = boxes.according_date = boxes.newer = true;
  boxes.recursively = boxes.across_partitions = boxes.keep_directories = true;
  boxes.date = "99.99.99";  // an invalid date is saved as it stands
  FakeSection section;
  // The drives are written in alphabetical order, so "FC" is saved as "CF".
  section.Apply(OptionsToKeep(boxes, DrivesOfListPartitions("FC")));
  EXPECT_EQ(section.keys["ListPartitions"], "CF");
  LoadedOptions loaded = LoadOptions(section.Reader(), "today");
  EXPECT_EQ(loaded.boxes, boxes);
  EXPECT_EQ(ListPartitionsOf(loaded.drives), "CF");
}

// Keys under Delete according date and Recursively are not written while their parent is
// unchecked. Only the two parent keys become "no".
TEST(OptionsToKeep, KeysUnderAnUncheckedParentKeepTheirOldValues) {
  FakeSection section;
  section.keys = {{"Older", "yes"},
                  {"Newer", "no"},
                  {"Date", "01.02.93"},
                  {"ConfirmDirectories", "yes"},
                  {"KeepDirectories", "yes"},
                  {"FirstLevelOnly", "yes"},
                  {"AcrossPartitions", "yes"},
                  {"ListPartitions", "CD"}};
  const auto before = section.keys;
  OptionBoxes boxes;  // every box unchecked, so both parents are off
  section.Apply(OptionsToKeep(boxes, SelectedDrives{}));
  for (const auto& [key, value] : before)
    EXPECT_EQ(section.keys[key], value) << key;
  EXPECT_EQ(section.keys["DeleteAccordingDate"], "no");
  EXPECT_EQ(section.keys["DeleteRecursively"], "no");
  // Loaded again, the kept keys stand in their boxes, which are disabled.
  LoadedOptions loaded = LoadOptions(section.Reader(), "today");
  EXPECT_TRUE(loaded.boxes.older && loaded.boxes.keep_directories);
  // The kept values check their boxes again, but with both parents off, every box stays disabled.
  EXPECT_EQ(EnablesOf(loaded.boxes), OptionEnables{});
}

TEST(OptionsToKeep, ListPartitionsOnlyWithAcrossPartitions) {
  FakeSection section;
  section.keys = {{"ListPartitions", "CD"}};
  OptionBoxes boxes;
  boxes.recursively = true;
  // Without Across partitions, ListPartitions keeps "CD" even though Z is marked.
  section.Apply(OptionsToKeep(boxes, DrivesOfListPartitions("Z")));
  EXPECT_EQ(section.keys["ListPartitions"], "CD");
  EXPECT_EQ(section.keys["AcrossPartitions"], "no");
  boxes.across_partitions = true;
  // Once Across partitions is checked, an empty drive set is written as an empty string.
  section.Apply(OptionsToKeep(boxes, SelectedDrives{}));
  EXPECT_EQ(section.keys["ListPartitions"], "");
}

}  // namespace
}  // namespace kraxwin

/*
 * Sends an object graph through both serial forms and back, and checks that malformed or
 * unsupported input is refused with the right error. The parameterized tests run once for Binary
 * and once for Xml; the last test edits XML text to provoke particular messages. The registrations
 * below supply the names by which types, fields and enumerators are written.
 */
#include <gmock/gmock.h>

#include "base/reflection/Register.h"
#include "base/reflection/Serialization.h"
#include "base/text/Text.h"

namespace Engine {
namespace {

enum class Suit { Hearts, Spades };

struct Stake {
  uint64_t Coins = 0;
  Suit Trump = Suit::Hearts;
};

// Name and Luck start with values unlike those the test stores, so a member lost on the way shows
// up. Had a cleared Luck not been written, the copy would come back with 1.0.
struct Seat : Object {
  std::string Name = "unset";
  std::optional<float> Luck = 1.0f;
  std::vector<Stake> Stakes;
  std::shared_ptr<Seat> Neighbour;
  Value Note;
};

struct DealerSeat : Seat {};
struct Unregistered : Object {};

RQ_ENUM(Suit, Hearts, Spades);
RQ_CLASS(Stake).Field("Coins", &Stake::Coins).Field("Trump", &Stake::Trump);
RQ_CLASS(Seat, Object)
    .Field("Name", &Seat::Name)
    .Field("Luck", &Seat::Luck)
    .Field("Stakes", &Seat::Stakes)
    .Field("Neighbour", &Seat::Neighbour)
    .Field("Note", &Seat::Note);
RQ_CLASS(DealerSeat, Seat);

class SerializationTest : public testing::TestWithParam<SerialForm> {};

TEST_P(SerializationTest, KeepsTypesSharingAndCycles) {
  const auto seat = New<Seat>();
  // Outer spaces, markup characters, quotes and a non-ASCII character are what XML could trim or
  // must escape.
  seat->Name = " <骰 & \"子\"> ";
  seat->Luck.reset();
  seat->Stakes = {{UINT64_MAX, Suit::Spades}, {}};
  // Comparing Values compares exact types, so the float, the int16_t and the null must come back
  // as just that.
  seat->Note = ValueMap{{"a.b", ValueList{0.1f, int16_t{-2}, true, "", nullptr}}};
  seat->Neighbour = New<DealerSeat>();
  // Closes a cycle: the copy's neighbour must point back to the copy itself, not to a second Seat.
  seat->Neighbour->Neighbour = seat;

  const auto copy = Deserialize(Serialize(seat, GetParam()), GetParam()).As<std::shared_ptr<Seat>>();
  EXPECT_EQ(copy->Name, seat->Name);
  EXPECT_FALSE(copy->Luck);
  ASSERT_EQ(copy->Stakes.size(), 2u);
  EXPECT_EQ(copy->Stakes[0].Coins, UINT64_MAX);
  EXPECT_EQ(copy->Stakes[0].Trump, Suit::Spades);
  EXPECT_EQ(copy->Note, seat->Note);
  EXPECT_TRUE(Cast<DealerSeat>(copy->Neighbour));
  EXPECT_EQ(copy->Neighbour->Neighbour, copy);
  // Shared pointers in a cycle would keep both pairs alive for good, so each cycle is cut here.
  copy->Neighbour = seat->Neighbour = nullptr;
}

TEST_P(SerializationTest, RefusesWhatItCannotWriteOrRead) {
  EXPECT_THROW(Serialize(New<Unregistered>(), GetParam()), NotSupportedError);
  const Bytes list = Serialize(std::vector{1, 2}, GetParam());
  EXPECT_EQ(Deserialize(list, GetParam(), TypeOf<std::vector<int>>()), Value(std::vector{1, 2}));
  EXPECT_THROW(Deserialize(list, GetParam(), ClassOf<Seat>()), FormatError);
  // Cuts the data at each length from 0 to one byte short; every such piece must be reported as a
  // format error.
  for (size_t size = 0; size < list.size(); ++size) {
    EXPECT_THROW(Deserialize(ByteView(list).first(size), GetParam()), FormatError) << size;
  }
}

TEST(XmlSerialization, NamesATypeOrAValueThatItDoesNotKnow) {
  const auto seat = New<Seat>();
  seat->Stakes = {{1, Suit::Spades}};
  seat->Neighbour = New<DealerSeat>();
  const std::string xml(AsText(Serialize(seat, SerialForm::Xml)));
  const std::string dealer = ClassOf<DealerSeat>().FullName();
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {dealer, dealer + "s", "There is no type " + dealer + "s."}, {">Spades<", ">Clubs<", " has no value Clubs."}};
  for (const auto& [from, to, message] : cases) {
    // Were the text to replace absent, Replace would change nothing and the case would test intact
    // XML.
    ASSERT_TRUE(Contains(xml, from)) << xml;
    EXPECT_THAT([&] { Deserialize(AsBytes(Replace(xml, from, to)), SerialForm::Xml); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr(message)));
  }
}

INSTANTIATE_TEST_SUITE_P(BothForms, SerializationTest, testing::Values(SerialForm::Binary, SerialForm::Xml));

}  // namespace
}  // namespace Engine

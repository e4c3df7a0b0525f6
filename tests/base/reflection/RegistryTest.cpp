/*
 * Registers a small family of classes at namespace scope and checks what the registry then tells
 * about them: bases, interfaces, visible and stored members, access by name, and annotations. The
 * registrations run before the tests, which share the resulting types. Values pass through the
 * type-erased Value, so the tests also fix which mismatches throw. The last test adds a module
 * whose class takes a name the host already uses.
 */
#include <gmock/gmock.h>

#include "base/reflection/Module.h"
#include "base/reflection/Register.h"

namespace Zoo {
namespace {

using namespace Engine;
using testing::ElementsAre;

struct Mark : Annotation {
  explicit Mark(std::string text) : Text(std::move(text)) {}
  std::string Text;
};
// Differs from Mark in type alone, to show that a search for the base class finds it and that a
// search for it doesn't find a plain Mark.
struct LoudMark : Mark {
  using Mark::Mark;
};

// Since delete is a keyword, the enumerator carries an underscore, which its registered name
// drops: the text "delete" parses to delete_.
enum class Diet { Plants, Meat, delete_ };
RQ_ENUM(Diet, Plants, Meat, delete_);

struct Meal {
  Diet Kind = Diet::Plants;
};
RQ_CLASS(Meal).Field("Kind", &Meal::Kind);

struct INoisy {
  virtual ~INoisy() = default;
};

class Animal : public Object {
 public:
  static inline int Population = 3;
  std::vector<Meal> Meals;

  virtual std::string Call(int times) const { return std::string(times, '.'); }
  int Age() const { return age_; }
  void SetAge(int age) { age_ = age; }

 private:
  // Being a static member, the registration may take the address of the private secret_.
  static const Registration registration_;
  int age_ = 0;
  int secret_ = 7;
};

// With and Private act on what was named just before them: the first With marks the class, Private
// marks the field secret, and the last With marks the method Call.
RQ_CLASS_PRIVATE(Animal, Object)
    .With(Mark("class"))
    .Field("Population", &Animal::Population)
    .Field("Meals", &Animal::Meals)
    .Field("secret", &Animal::secret_)
    .Private()
    .Property("Age", &Animal::Age, &Animal::SetAge)
    .Method("Call", &Animal::Call)
    .With(LoudMark("call"));

// Deliberately left unregistered, so that Lion's registered base, Animal, is not its direct C++
// base.
class Unlisted : public INoisy, public Animal {};

class Lion : public Unlisted {
 public:
  std::string Call(int times) const override { return std::string(times, 'R'); }
};
RQ_CLASS(Lion, Animal).Method("Call", &Lion::Call);

class Latecomer : public Object {};

std::vector<std::string> Names(const std::vector<const Member*>& members) {
  std::vector<std::string> names;
  for (const Member* member : members) names.push_back(member->DeclaringType().Name() + "." + member->Name());
  return names;
}

TEST(Registry, KnowsBasesAndInterfacesEvenThroughUnregisteredClasses) {
  const Type& lion = *Type::Find("Zoo.Lion");
  EXPECT_EQ(&lion.Create()->GetClass(), &lion);
  // Lion's immediate base is a type standing for Unlisted. It can be walked through, but it isn't
  // found by name and can't create an object.
  EXPECT_EQ(lion.Base()->Base(), &ClassOf<Animal>());
  EXPECT_THAT(lion.Interfaces(), ElementsAre(&ClassOf<INoisy>()));
  EXPECT_EQ(Type::Find("Zoo.Unlisted"), nullptr);
  EXPECT_THROW(lion.Base()->Create(), InvalidOperationError);
}

TEST(Registry, ListsWhatAClassCanSeeAndWhatACloneTakes) {
  // Lion's Call hides Animal's, and the static Population and private secret are left out. The
  // stored members drop the method and take secret in, since a clone needs its value.
  EXPECT_THAT(Names(ClassOf<Lion>().Members()), ElementsAre("Lion.Call", "Animal.Meals", "Animal.Age"));
  EXPECT_THAT(Names(ClassOf<Lion>().StoredMembers()), ElementsAre("Animal.Meals", "Animal.secret", "Animal.Age"));
}

TEST(Registry, ReadsWritesAndCallsByNameWithExactTypes) {
  const Value lion = New<Lion>();
  const Type& type = *lion.GetType();
  type.FindMember("Age")->Set(lion, 4);
  EXPECT_EQ(type.FindMember("Age")->Get(lion), Value(4));
  EXPECT_EQ(type.FindMember("secret")->Get(lion), Value(7));
  // A static field needs no object, so null is accepted here, whereas the property Age throws on
  // it.
  EXPECT_EQ(type.FindMember("Population")->Get(nullptr), Value(3));
  EXPECT_EQ(type.FindMember("Call")->Call(lion, ValueList{2}), Value("RR"));

  // Nothing is converted: a float is refused for an int property, even one with a whole value.
  EXPECT_THROW(type.FindMember("Age")->Set(lion, 4.0f), InvalidCastError);
  EXPECT_THROW(type.FindMember("Age")->Get(New<Object>()), InvalidCastError);
  EXPECT_THROW(type.FindMember("Age")->Get(nullptr), NullReferenceError);
  EXPECT_THROW(type.FindMember("Call")->Call(lion), ArgumentError);
}

TEST(Registry, BuildsAListOfRecordsWithoutKnowingItsType) {
  const auto lion = New<Lion>();
  const Member& meals = *lion->GetClass().FindMember("Meals");
  const Type& meal = meals.ValueType().Element();
  const Member& kind = *meal.FindMember("Kind");
  const Value plain = meal.DefaultValue();
  // Replaced yields a changed copy and leaves plain as it was, so plain can serve again as the
  // second record. The list thus holds delete_ and then Plants.
  meals.Set(lion,
            meals.ValueType().FromList({kind.Replaced(plain, *kind.ValueType().ParseEnumerator("delete")), plain}));

  ASSERT_EQ(lion->Meals.size(), 2u);
  EXPECT_EQ(lion->Meals[0].Kind, Diet::delete_);
  EXPECT_EQ(lion->Meals[1].Kind, Diet::Plants);
  // Case counts: the enumerator is Meat.
  EXPECT_EQ(kind.ValueType().ParseEnumerator("meat"), std::nullopt);
}

TEST(Registry, AnnotationsAreInheritedAndFoundByTheirBaseClass) {
  EXPECT_EQ(ClassOf<Lion>().FindAnnotation<Mark>()->Text, "class");
  EXPECT_EQ(ClassOf<Lion>().FindAnnotation<LoudMark>(), nullptr);
  // Lion registers its Call without an annotation, so the one found comes from Animal's Call.
  EXPECT_EQ(ClassOf<Lion>().FindMember("Call")->FindAnnotation<Mark>()->Text, "call");
}

TEST(Registry, AModuleAddsClassesBehindThoseOfTheHost) {
  // The module's class is called Zoo.Lion like the host's. The module's own Find gives the
  // newcomer, while the global Find still gives the host's class.
  const Module& module = Module::Collect("Game", [] { ClassBuilder<Latecomer>().Named("Zoo.Lion"); });
  EXPECT_THAT(module.Types(), ElementsAre(&ClassOf<Latecomer>()));
  EXPECT_EQ(module.Find("Zoo.Lion"), &ClassOf<Latecomer>());
  EXPECT_EQ(Type::Find("Zoo.Lion"), &ClassOf<Lion>());
}

}  // namespace
}  // namespace Zoo

#include "base/Container.h"

#include <gmock/gmock.h>

namespace Brackenvow
{
namespace
{

using Journal = std::vector<std::string>;

struct Store : IDisposable
{
    Store(Journal& journal, std::string name) : Notes(journal), Name(std::move(name))
    {
        Notes.push_back(Name + " made");
    }
    ~Store() override { Notes.push_back(Name + " gone"); }
    void Dispose() override { Notes.push_back(Name + " disposed"); }

    Journal& Notes;
    std::string Name;
};

struct Shop : IInitializable, ITickable
{
    ~Shop() override { Stock->Notes.push_back("shop gone"); }
    void Construct(Journal& journal) { journal.push_back("shop has " + Stock->Name); }
    void Initialize() override { Stock->Notes.push_back("shop open"); }
    void Tick() override { Stock->Notes.push_back("shop ticks"); }

    Injected<Store> Stock;
};

struct Order
{
    Order(int first, const Store& store, int second) : Text(store.Name + std::to_string(first * 10 + second)) {}
    std::string Text;
};

TEST(Container, BuildsEagerlyDrivesHooksAndEndsUsersBeforeWhatTheyUse)
{
    Journal journal;
    const auto project = std::make_shared<Container>();
    project->BindInstance<Journal>(journal);
    project->BindNew<Store>(std::string("outer"));
    project->Build();

    const auto scene = std::make_shared<Container>(project);
    scene->BindNew<Shop, IInitializable, ITickable>();
    scene->BindNew<Store, IDisposable>(std::string("inner"));
    scene->Build();
    scene->Tick();
    EXPECT_EQ(scene->Instantiate<Order>(Arguments::Of(1, 2))->Text, "inner12");
    scene->Clear();

    EXPECT_EQ(scene->Resolve<Store>().Name, "outer");
    EXPECT_EQ(journal, (Journal{"outer made", "inner made", "shop has inner", "shop open", "shop ticks",
                                "inner disposed", "shop gone", "inner gone"}));
}

TEST(Container, NamesTheMissingTypeAndWhoNeedsIt)
{
    const auto scope = std::make_shared<Container>();
    EXPECT_THAT([&] { scope->Instantiate<Order>(Arguments::Of(1, 2)); },
                testing::ThrowsMessage<ResolutionError>(testing::ContainsRegex("Store, needed by .*Order")));
}

} // namespace
} // namespace Brackenvow

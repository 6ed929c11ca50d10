#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Brackenvow
{

/// Which icon stands for which environment scene.
struct EnvironmentAndSceneBinding
{
    struct Binding
    {
        std::string SceneName;
        std::string SceneIconId;

        BOOST_DESCRIBE_CLASS(Binding, (), (SceneName, SceneIconId), (), ())
    };

    std::vector<Binding> Bindings;
};
BOOST_DESCRIBE_STRUCT(EnvironmentAndSceneBinding, (), (Bindings))

} // namespace Brackenvow

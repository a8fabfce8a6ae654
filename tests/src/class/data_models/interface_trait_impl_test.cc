// Which base classes may be nodes: the classes known not to be get no generated `_ready`.
#include "src/class/data_models/interface_trait_impl.h"

#include <gtest/gtest.h>

namespace quorvel::class_ {
namespace {

TEST(IsPossiblyNodeClass, KnownNonNodes) {
  for (const char* name : {"Object", "MainLoop", "RefCounted", "Resource", "ResourceLoader",
                           "ResourceSaver", "SceneTree", "Script", "ScriptExtension"}) {
    EXPECT_FALSE(is_possibly_node_class(Ident::make(name))) << name;
  }
}

// Only the exact names: every other name, also of a class that is no node, may be one.
TEST(IsPossiblyNodeClass, EveryOtherName) {
  for (const char* name : {"Node", "Node3D", "Control", "object", "RefCountedX", "Resources",
                           "ScriptExtensions", "Scene", "Image"}) {
    EXPECT_TRUE(is_possibly_node_class(Ident::make(name))) << name;
  }
}

}  // namespace
}  // namespace quorvel::class_

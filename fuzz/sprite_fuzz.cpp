// A sprite as the resource loader reads it: input = the JSON sidecar, NUL, the PNG bytes
// (no NUL: a sidecar and no picture). The sprite is loaded on its own and as a folder list,
// then drawn as an object's sprite and as a mesh texture in a running scene.
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "fuzz_support.h"
#include "platform/memory_file_reader.h"
#include "platform/scene_description.h"
#include "platform/services.h"
#include "scene_harness.h"

namespace {

platform::SceneDescription SceneShowing(const std::string& path) {
  platform::SceneDescription scene;
  platform::ObjectDescription sprite;
  sprite.name = "Sprite";
  sprite.sprite = platform::SpriteDescription{};
  sprite.sprite->path = path;
  sprite.collider = platform::ColliderDescription{};
  platform::ObjectDescription mesh;
  mesh.name = "Mesh";
  mesh.position = platform::Vec3{1.0f, 1.0f, 0.0f};
  mesh.mesh = platform::MeshDescription{};
  mesh.mesh->texture = path;
  scene.objects.push_back(std::move(sprite));
  scene.objects.push_back(std::move(mesh));
  return scene;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The files live in memory, behind the reader the resource loader reads through.
  static const std::string root = "/fuzz-sprites";
  static const std::string folder = root + "/sprites/Fuzz";
  static platform::MemoryFileReader files;
  static fuzz::SceneHarness harness(root);
  platform::GetServices().files = &files;
  harness.ResetForInput();
  files.Clear();
  const fuzz::SplitInput input = fuzz::SplitAtNul(std::span(data, size));
  files.Set(folder + "/7.json", std::string(fuzz::AsText(input.head)));
  if (!input.tail.empty()) files.Set(folder + "/7.png", std::string(fuzz::AsText(input.tail)));

  platform::ResourceLoader& resources = harness.Engine().Resources();
  resources.ClearCache();
  const auto sprite = resources.LoadSprite("Fuzz/7");
  if (sprite) {
    fuzz::Expect(sprite->picture != nullptr, "a sprite has its picture");
    fuzz::Expect(sprite->pixelsPerUnit > 0.0f && std::isfinite(sprite->pixelsPerUnit),
                 "pixels per unit is a positive number");
    fuzz::Expect(std::isfinite(sprite->pivot.x) && std::isfinite(sprite->pivot.y),
                 "pivot is finite");
  }
  const auto all = resources.LoadAllSprites("Fuzz");
  fuzz::Expect(all.size() == (sprite ? 1u : 0u), "the folder lists the one sprite it holds");

  if (harness.Engine().StartScene(SceneShowing("Fuzz/7"), "Fuzz", "fuzz")) harness.Play();
  return 0;
}

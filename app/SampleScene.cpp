/*
 * Builds a small demo scene in code: the world first, then the interface, because the button needs
 * the cube's renderer that BuildWorld hands back through its reference parameter. Small helpers
 * create the coloured primitives, the rects and the texts. Once built, the scene runs through its
 * components: spinners turn two of the shapes, and the button's listener recolours the cube.
 */
#include "app/SampleScene.h"

#include <string>

#include "_Game/Scripts/DebugOverlays/FPSDisplay.h"
#include "app/Spinner.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace qel_app {
namespace {

using namespace engine;

// Returns the renderer so that callers can reach both the material and, through GetSceneObject,
// the object to add components to.
MeshRenderer* AddPrimitive(PrimitiveType type, const Vector3& position, const Color& color) {
  SceneObject* object = CreatePrimitive(type);
  object->GetTransform().SetPosition(position);
  MeshRenderer* renderer = object->GetComponent<MeshRenderer>();
  renderer->GetMaterial()->SetColor(color);
  return renderer;
}

void BuildWorld(MeshRenderer*& cube) {
  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->GetTransform().SetPosition(Vector3(0, 4.5f, -11.0f));
  // Comes after the position is set, since the direction depends on it: a drop of 3.7 over 11
  // units tilts the view about 19 degrees down.
  cameraObject->GetTransform().LookAt(Vector3(0, 0.8f, 0));
  cameraObject->AddComponent<Camera>()->SetMainCamera(true);

  SceneObject* sun = SceneObject::Create("Directional Light");
  sun->GetTransform().SetEulerAngles(Vector3(50, -30, 0));
  sun->AddComponent<Light>();

  RenderSettings& settings = RenderSettings::Current();
  settings.fog = true;
  // Linear fog grows from nothing at 10 units to full at 40, so half at 25. The scene's centre is
  // nearly 12 units from the camera and is barely tinted.
  settings.fogMode = FogMode::Linear;
  settings.fogColor = Color(0.75f, 0.82f, 0.9f);
  settings.fogStartDistance = 10.0f;
  settings.fogEndDistance = 40.0f;

  SceneObject* ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
  ground->GetTransform().SetLocalScale(Vector3(4, 1, 4));
  ground->GetComponent<MeshRenderer>()->GetMaterial()->SetColor(Color(0.36f, 0.56f, 0.32f));

  cube = AddPrimitive(PrimitiveType::Cube, Vector3(-2.4f, 0.5f, 0), Color(0.9f, 0.2f, 0.2f));
  // Keeps the default 30 degrees a second, a full turn in 12 seconds; the cylinder below turns the
  // other way in 18.
  cube->GetSceneObject().AddComponent<Spinner>();
  AddPrimitive(PrimitiveType::Sphere, Vector3(-0.8f, 0.5f, 0.6f), Color(0.25f, 0.45f, 0.95f));
  AddPrimitive(PrimitiveType::Capsule, Vector3(0.8f, 1.0f, 0.6f), Color(0.95f, 0.8f, 0.2f));
  MeshRenderer* cylinder = AddPrimitive(PrimitiveType::Cylinder, Vector3(2.4f, 1.0f, 0), Color(0.2f, 0.75f, 0.7f));
  cylinder->GetSceneObject().AddComponent<Spinner>()->degreesPerSecond = -20.0f;

  SceneObject* sparkles = SceneObject::Create("Sparkles");
  sparkles->GetTransform().SetPosition(Vector3(0, 2.4f, 0.6f));
  sparkles->GetTransform().SetEulerAngles(Vector3(-90, 0, 0));  // the cone opens upwards
  ParticleSystem* particles = sparkles->AddComponent<ParticleSystem>();
  particles->Main().startLifetime = ParticleRange(1.0f, 1.6f);
  particles->Main().startSpeed = ParticleRange(0.6f, 1.4f);
  particles->Main().startSize = ParticleRange(0.12f, 0.26f);
  particles->Main().startColor = Color(1.0f, 0.85f, 0.35f);
  particles->Main().startColorMax = Color(1.0f, 0.55f, 0.2f);
  particles->Main().gravityModifier = 0.15f;
  // With lifetimes of 1.0 to 1.6 seconds, 24 particles a second keep roughly 24 to 38 alive at
  // once.
  particles->Emission().rateOverTime = 24.0f;
  particles->Shape().radius = 0.4f;
  particles->OverLifetime().colorEnabled = true;
  // The blend mode is changed on a copy, so other particle systems using the default material
  // don't turn additive too.
  particles->SetMaterial(Material::CopyOf(*ParticleSystem::DefaultMaterial()));
  particles->GetMaterial()->SetBlend(BlendMode::Additive);
}

// Passing one anchor as both minimum and maximum pins the rect to a point of its parent, so size
// is its real size and position the offset of its centre. The badge, 240 high at -200 from the top
// edge, covers 80 to 320 below it; the title, 160 high at -400, follows from 320 to 480.
RectTransform* AddRect(const std::string& name, Transform& parent, const Vector2& anchor, const Vector2& position,
                       const Vector2& size) {
  RectTransform* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  rect->SetPivot(Vector2(0.5f, 0.5f));
  rect->SetLayoutValues(anchor, anchor, position, size);
  return rect;
}

Text* AddText(const std::string& name, Transform& parent, const std::string& content, float size) {
  RectTransform* rect = AddRect(name, parent, Vector2(0.5f, 0.5f), Vector2::Zero(), Vector2::Zero());
  // Replaces the point anchor with the parent's full extent; a zero size then means no margin, so
  // the text fills its parent and centres in it.
  rect->SetLayoutValues(Vector2(0, 0), Vector2(1, 1), Vector2::Zero(), Vector2::Zero());
  Text* text = rect->GetSceneObject().AddComponent<Text>();
  text->SetText(content);
  text->SetFontSize(size);
  text->SetAlignment(TextAnchor::MiddleCenter);
  // Otherwise a label lying over a button could take the press meant for it.
  text->SetRaycastTarget(false);
  return text;
}

void BuildInterface(MeshRenderer* cube) {
  SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  SceneObject* canvasObject = SceneObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>();
  CanvasScaler* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // Positions and sizes below are in units of this resolution; on a 1080 by 1920 screen one unit
  // is one pixel. The match of 0.5 weighs width and height equally on other shapes.
  scaler->SetReferenceResolution(Vector2(1080, 1920));
  scaler->SetMatchWidthOrHeight(0.5f);
  canvasObject->AddComponent<GraphicRaycaster>();
  Transform& canvas = canvasObject->GetTransform();

  Image* badge = AddRect("Badge", canvas, Vector2(0.5f, 1), Vector2(0, -200), Vector2(240, 240))
                     ->GetSceneObject().AddComponent<Image>();
  badge->SetSprite("sample/badge");
  badge->SetPreserveAspect(true);
  badge->SetRaycastTarget(false);

  RectTransform* title = AddRect("Title", canvas, Vector2(0.5f, 1), Vector2(0, -400), Vector2(1000, 160));
  AddText("Text", *title,
          "<b>Qel</b> renderer\n<size=40><color=#ffe3a3>lit primitives, sprites, text and particles</color></size>",
          76);

  Image* button = AddRect("Tint Button", canvas, Vector2(0.5f, 0), Vector2(0, 240), Vector2(600, 150))
                      ->GetSceneObject().AddComponent<Image>();
  button->SetSprite("sample/button");
  // Slicing keeps the sprite's corners undistorted while its middle stretches to 600 by 150.
  button->SetType(ImageType::Sliced);
  button->SetColor(Color(0.22f, 0.46f, 0.92f));
  AddText("Label", button->GetTransform(), "Tint the cube", 56);
  Button* click = button->GetSceneObject().AddComponent<Button>();
  // Each press gives the cube a new hue through its own copy of its material.
  Ref<MeshRenderer> target(cube);
  // The reference is tested at each press, so pressing after the cube is gone does nothing. Only
  // the hue is random: 0.5 gives a cyan of about (0.24, 0.95, 0.95), and the fixed saturation and
  // value keep every tint bright.
  click->OnClick().AddListener([target] {
    if (target) target->GetMaterial()->SetColor(Color::HSVToRGB(Random::Value(), 0.75f, 0.95f));
  });

  SceneObject::Create("Frame Time")->AddComponent<FPSDisplay>();
}

}  // namespace

void SampleScene::Build() {
  MeshRenderer* cube = nullptr;
  BuildWorld(cube);
  BuildInterface(cube);
}

}  // namespace qel_app

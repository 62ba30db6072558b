// The object tree of the running host: application, document, products,
// design and root component.
#include <adsk/host/HostSession.h>

#include <algorithm>
#include <mutex>

#include "core/faults.h"
#include "core/import_manager_impl.h"
#include "core/measure_manager_impl.h"
#include "design/brep_impl.h"
#include "design/construction_plane_impl.h"
#include "design/design_impl.h"
#include "sketch/sketch_impl.h"
#include "ui/user_interface_impl.h"

namespace adsk {
namespace detail {
namespace {

using ProductsCollection = ListCollection<core::Products, core::Product>;
using BodiesCollection = ListCollection<fusion::BRepBodies, fusion::BRepBody>;

// Guards the one application reference from which the whole object tree hangs. start() fills it,
// stop() empties it, and lookups go down from it through document and design to the root
// component. The public getters ask faultInjected first and may return null, while internal paths
// such as runningRootComponent() skip that check. The mutex covers the reference only, not the
// tree below it.
std::mutex applicationMutex;
// Call only with applicationMutex held; the reference returned is to the shared slot itself.
core::Ptr<ApplicationImpl>& theApplication() {
  static core::Ptr<ApplicationImpl> application;
  return application;
}

template <class Item>
void eraseFrom(SharedList<Item>& list, const Item* object) {
  // Matches by object identity and keeps the order of the rest: removing B from A, B, C leaves A,
  // C. An object that is not listed changes nothing. Erasing may destroy the object, so a caller
  // that still needs it must hold its own handle.
  list->erase(std::remove_if(list->begin(), list->end(),
                             [object](const core::Ptr<Item>& held) { return held.get() == object; }),
              list->end());
}

}  // namespace

// The component's objects outlive it in callers' handles; cut them loose.
ComponentImpl::~ComponentImpl() {
  // The casts rely on the lists holding only these implementation types, so anything added to them
  // must be one.
  for (auto& body : *bodies_) static_cast<BRepBodyImpl*>(body.get())->detachFromComponent();
  for (auto& plane : *planes_) static_cast<ConstructionPlaneImpl*>(plane.get())->detachFromComponent();
  for (auto& sketch : *sketches_) static_cast<SketchImpl*>(sketch.get())->detachFromComponent();
}

core::Ptr<fusion::BRepBodies> ComponentImpl::bRepBodies() const {
  if (faultInjected("Component::bRepBodies")) return nullptr;
  return make<BodiesCollection>(bodies_, "BRepBodies::item");
}

core::Ptr<fusion::ConstructionPlanes> ComponentImpl::constructionPlanes() const {
  if (faultInjected("Component::constructionPlanes")) return nullptr;
  // The collection needs a mutable component because planes it adds keep the pointer and later
  // call removePlane through it. A new wrapper is made on each call, around the same list.
  return make<ConstructionPlanesImpl>(const_cast<ComponentImpl*>(this), planes_);
}

core::Ptr<fusion::Sketches> ComponentImpl::sketches() const {
  if (faultInjected("Component::sketches")) return nullptr;
  return make<SketchesImpl>(const_cast<ComponentImpl*>(this), sketches_);
}

core::Ptr<BRepBodyImpl> ComponentImpl::addBody(const TopoDS_Shape& shape, const std::string& name) {
  // The counter moves only for unnamed bodies and never goes back: after Body1 and Body2, deleting
  // Body2 and adding another unnamed body gives Body3.
  const std::string bodyName = name.empty() ? "Body" + std::to_string(++bodiesNamed_) : name;
  core::Ptr<BRepBodyImpl> body = make<BRepBodyImpl>(this, shape, bodyName);
  bodies_->push_back(body);
  return body;
}

// These three only unlist the object. The caller must also clear its component pointer, as
// deleteMe and the combine feature do, because the destructor above reaches listed objects only.
void ComponentImpl::removeBody(const fusion::BRepBody* body) { eraseFrom(bodies_, body); }
void ComponentImpl::removePlane(const fusion::ConstructionPlane* plane) { eraseFrom(planes_, plane); }
void ComponentImpl::removeSketch(const fusion::Sketch* sketch) { eraseFrom(sketches_, sketch); }

core::Ptr<fusion::Component> DesignImpl::rootComponent() const {
  if (faultInjected("Design::rootComponent")) return nullptr;
  return root_;
}

// The design is put in the list at once, so design() finds it from the start.
DocumentImpl::DocumentImpl() { products_->push_back(make<DesignImpl>()); }

core::Ptr<core::Products> DocumentImpl::products() const {
  if (faultInjected("Document::products")) return nullptr;
  return make<ProductsCollection>(products_);
}

core::Ptr<DesignImpl> DocumentImpl::design() const {
  // The conversion to DesignImpl yields null for a product of another type, so those are passed
  // over and the first design wins.
  for (const core::Ptr<core::Product>& product : *products_)
    if (auto design = core::Ptr<DesignImpl>(product)) return design;
  return nullptr;
}

ApplicationImpl::ApplicationImpl()
    : document_(make<DocumentImpl>()),
      measureManager_(make<MeasureManagerImpl>()),
      importManager_(make<ImportManagerImpl>()),
      userInterface_(make<UserInterfaceImpl>()),
      preferences_(make<PreferencesImpl>()) {}

ApplicationImpl::~ApplicationImpl() = default;

core::Ptr<core::Document> ApplicationImpl::activeDocument() const {
  if (faultInjected("Application::activeDocument")) return nullptr;
  return document_;
}

core::Ptr<core::Product> ApplicationImpl::activeProduct() const {
  if (faultInjected("Application::activeProduct")) return nullptr;
  // Goes to the document directly, so a failure injected for Document::products does not affect
  // it.
  return document_->design();
}

core::Ptr<core::MeasureManager> ApplicationImpl::measureManager() const {
  if (faultInjected("Application::measureManager")) return nullptr;
  return measureManager_;
}

core::Ptr<core::ImportManager> ApplicationImpl::importManager() const {
  if (faultInjected("Application::importManager")) return nullptr;
  return importManager_;
}

// The lock covers only the read. The raw result holds no reference, so it must not be used once
// stop() may have released the application.
ApplicationImpl* runningApplication() {
  std::lock_guard<std::mutex> lock(applicationMutex);
  return theApplication().get();
}

ComponentImpl* runningRootComponent() {
  ApplicationImpl* application = runningApplication();
  if (!application) return nullptr;
  core::Ptr<DesignImpl> design = application->document()->design();
  // The local handle ends here, but the document still holds the design, which owns the root, so
  // the pointer outlasts this call.
  return design ? &design->root() : nullptr;
}

}  // namespace detail

namespace core {

Ptr<Application> Application::get() {
  if (detail::faultInjected("Application::get")) return nullptr;
  return Ptr<Application>(detail::runningApplication());
}

}  // namespace core

namespace host {

bool start() {
  std::lock_guard<std::mutex> lock(detail::applicationMutex);
  if (detail::theApplication()) return false;
  // Built with the mutex held, so no constructor in the tree may call runningApplication(): it
  // would lock the same non-recursive mutex again.
  detail::theApplication() = detail::make<detail::ApplicationImpl>();
  return true;
}

void stop() {
  // Declared outside the locked block so that the tree is torn down after the mutex is released; a
  // destructor that asks for the running application then finds null instead of deadlocking.
  // Handles held by callers can keep the application alive beyond this.
  core::Ptr<detail::ApplicationImpl> application;
  {
    std::lock_guard<std::mutex> lock(detail::applicationMutex);
    application = std::move(detail::theApplication());
    detail::theApplication() = nullptr;
  }
}

bool isRunning() { return detail::runningApplication() != nullptr; }

}  // namespace host
}  // namespace adsk

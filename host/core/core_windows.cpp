// The core's main window, command panel, viewport and menus.
#include <exception>
#include <utility>

#include "desktop/window.h"
#include "host/core/controls/exclusion_dialog.h"
#include "host/core/controls/map_browser.h"
#include "host/core/core.h"
#include "host/sdk/material.h"

namespace host {

void Core::SetMainWindow(desktop::WindowHandle window) {
  desktop::DestroyWindow(std::exchange(mainWindow_, window));
}

desktop::LResult Core::MainWindowProc(unsigned message, desktop::WParam wParam) {
  if (message != desktop::msg::kCommand) return 0;
  if (desktop::LowWord(wParam) == kCommandAnimateToggle) {
    if (animateButton_) {
      animateButton_.reset();
    } else {
      animateButton_.emplace(true);
    }
  }
  if (const auto action = std::exchange(commandAction_, {})) action();
  return 0;
}

void Core::SendCommand(unsigned command, const std::function<void()>& action) {
  // What the action throws goes around the plug-ins' hooks, not through them.
  std::exception_ptr failure;
  commandAction_ = [&] {
    try {
      if (action) action();
    } catch (...) {
      failure = std::current_exception();
    }
  };
  if (mainWindow_ == desktop::kNoWindow) {
    MainWindowProc(desktop::msg::kCommand, command);
  } else {
    desktop::SendMessage(mainWindow_, desktop::msg::kCommand, command);
  }
  commandAction_ = {};
  if (failure) std::rethrow_exception(failure);
}

void Core::SetAnimateButton(bool on) {
  if (on != animateButton_.has_value()) SendCommand(kCommandAnimateToggle);
}

desktop::WindowHandle Core::AddRollupPage(const desktop::DialogTemplate& dialog,
                                          desktop::WindowProc proc, const std::string& title,
                                          desktop::LParam param, unsigned flags) {
  if (!commandPanel_) return desktop::kNoWindow;
  return commandPanel_->AddRollupPage(dialog, std::move(proc), title, param, flags);
}

void Core::DeleteRollupPage(desktop::WindowHandle page) {
  if (commandPanel_) commandPanel_->DeleteRollupPage(page);
}

void Core::RollupMouseMessage(desktop::WindowHandle page, unsigned message, desktop::WParam wParam,
                              desktop::LParam lParam) {
  if (commandPanel_) commandPanel_->RollupMouseMessage(page, message, wParam, lParam);
}

std::optional<Texmap*> Core::DoMaterialBrowseDlg(desktop::WindowHandle parent) {
  const std::optional<ClassDesc*> chosen = BrowseMapClasses(parent, classes_);
  if (!chosen) return std::nullopt;
  if (!*chosen) return nullptr;
  ReferenceTarget* map = CreateInstance(kTexmapSuperClass, (*chosen)->ClassID());
  return map ? std::optional(static_cast<Texmap*>(map)) : std::nullopt;
}

bool Core::DoExclusionListDialog(NameTab& list, bool withShadowOptions) {
  std::vector<std::string> names;
  for (const Node* node : scene_->Root().Descendants()) {
    const Object* object = node->GetObjectRef();
    if (object && object->SuperClassID() == kGeomObjectSuperClass) names.push_back(node->GetName());
  }
  return EditExclusionList(mainWindow_, list, names, withShadowOptions);
}

ViewExp* Core::GetViewport(desktop::WindowHandle window) {
  return window == viewport_.GetHWnd() ? &viewport_ : nullptr;
}

INode* Core::PickNode(desktop::WindowHandle window, IPoint2 cursor) {
  return GetViewport(window) ? viewport_.Pick(cursor) : nullptr;
}

void Core::RedrawViews(TimeValue, unsigned) {
  redrawCallbacks_.ForEach([this](RedrawViewsCallback& callback) { callback.proc(*this); });
}

void Core::PushCommandMode(CommandMode* mode) {
  if (!modes_.empty()) modes_.back()->ExitMode();
  modes_.push_back(mode);
  mode->EnterMode();
}

void Core::RemoveMode(CommandMode* mode) {
  const bool wasCurrent = mode == GetCommandMode();
  if (wasCurrent) mode->ExitMode();
  std::erase(modes_, mode);
  if (wasCurrent && !modes_.empty()) modes_.back()->EnterMode();
}

bool Core::BeginCreation(ClassDesc& desc) {
  EndCreation();
  if (desc.BeginCreate(*this)) {
    creating_ = &desc;
    return true;
  }
  if (!createMode_.Begin(desc)) return false;
  creating_ = &desc;
  PushCommandMode(&createMode_);
  return true;
}

void Core::EndCreation() {
  ClassDesc* desc = std::exchange(creating_, nullptr);
  if (!desc || desc->EndCreate(*this)) return;
  createMode_.End();
  RemoveMode(&createMode_);
}

std::vector<RightClickItem> Core::CollectRightClickItems() {
  menus_.ForEach([this](RightClickMenu& menu) { menu.Init(*this, mainWindow_); });
  return std::exchange(menuItems_, {});
}

void Core::AddSeparator() { menuItems_.emplace_back(); }

void Core::AddMenu(RightClickMenu* menu, int id, const std::string& text) {
  menuItems_.push_back({menu, id, text});
}

}  // namespace host

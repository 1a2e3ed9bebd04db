/*
 * Runs one set of command-panel pages for whichever flare is being edited. BeginEdit opens the
 * pages that the flare wants and binds them to it, together with the menu entry, the Properties
 * window and the preview. EndEdit either takes all that down or, when the panel stays, leaves it
 * for the next BeginEdit to point elsewhere. The core pointer is set only between the two and
 * tells the update methods whether the pages may be touched.
 */
#include "glintfx/flare/ui/flare_editor.h"

#include "glintfx/flare/model/flare_classes.h"
#include "glintfx/flare/ui/flare_services.h"
#include "glintfx/flare/ui/rollup_tables.h"

namespace glintfx {
namespace {

// Gives null for an object of another kind, which the callers then ignore.
LensFlareObject* AsFlare(Object& object) { return dynamic_cast<LensFlareObject*>(&object); }

}  // namespace

FlareEditor::FlareEditor()
    : main_(MainRollupLayout(), kRollupOpen),
      channels_(ChannelsRollupLayout(), kRollupClosed),
      mainDialog_(std::make_shared<FlareMainDlgProc>([this] {
        // The menu exists only from BeginEdit until an EndEdit that removes the panel, so a click
        // outside that time has nothing to act on.
        if (!menu_) return;
        // A menu that has no parent window yet is given the host's main window before it is run.
        if (menu_->Parent() == desktop::kNoWindow && GetCOREInterface()) {
          menu_->SetParent(GetCOREInterface()->GetMAXHWnd());
        }
        menu_->Selected(1);
      })),
      attenuationDialog_(std::make_shared<ShowUseDlgProc>(std::vector{
          ShowUseDlgProc::Attenuation(flare_ids::kShowAttenuation, flare_ids::kUseAttenuation)})),
      radiusDialog_(std::make_shared<ShowUseDlgProc>(
          std::vector{ShowUseDlgProc::Radius(flare_ids::kShowRadius, flare_ids::kUseRadius)})) {
  // Makes one rollup for each table entry, in table order. UpdateRollups and Rebind pair the two
  // by index and depend on this.
  for (const FlareRollupPage& page : FlareRollupPages())
    pages_.emplace_back(page.layout, kRollupClosed);
}

FlareEditor::~FlareEditor() {
  // The manager was given a bare pointer, so the menu must be taken out before its owner destroys
  // it. The global interface is asked because the stored one is null outside an edit.
  if (menu_ && GetCOREInterface())
    GetCOREInterface()->GetRightClickMenuManager().Unregister(menu_.get());
  properties_.Close();
  CloseAll();
}

norvik::MapSet::Arrays FlareEditor::ArraysOf(LensFlareObject& flare, FlareBlock block) {
  // The block comes first and the flare itself second. Showing and rebinding a page both take this
  // pair, so that a page keeps the same layout of arrays.
  return {flare.GetParamBlock(block), &flare};
}

void FlareEditor::UpdateRollups(LensFlareObject& flare) {
  if (flare.IsRollupOpen(FlareRollup::Main)) {
    // The hooks are attached only when Show reports true; otherwise they are left as they are. The
    // dialog object gets its flare first, so that it already has one when it is attached.
    if (main_.Show(ArraysOf(flare, FlareBlock::Globals))) {
      mainDialog_->SetObject(&flare);
      main_->setUserDlgClass(mainDialog_);
      main_->setUserValProc(PreviewParamCallback);
    }
  } else {
    main_.Close();
  }

  // This page depends on the class alone, not on the rollup mask.
  if (flare.ClassID() == kHighLightClass.id) {
    channels_.Show({&flare});
  } else {
    channels_.Close();
  }

  const std::vector<FlareRollupPage>& pages = FlareRollupPages();
  for (int i = 0; i < std::ssize(pages); ++i) {
    norvik::Rollup& rollup = pages_[i];
    if (!flare.IsRollupOpen(pages[i].bit)) {
      rollup.Close();
      continue;
    }
    // As on the main page, a false result skips the hooks but not the pages after this one.
    if (!rollup.Show(ArraysOf(flare, pages[i].block))) continue;
    if (pages[i].bit == FlareRollup::Attenuation) {
      attenuationDialog_->SetObject(&flare);
      rollup->setUserDlgClass(attenuationDialog_);
    } else if (pages[i].bit == FlareRollup::VolumeRadius) {
      radiusDialog_->SetObject(&flare);
      rollup->setUserDlgClass(radiusDialog_);
    }
    if (pages[i].previewFollows) rollup->setUserValProc(PreviewParamCallback);
  }
}

void FlareEditor::Rebind(LensFlareObject& flare) {
  // Setting the object also updates the extra controls of a dialog that is open.
  mainDialog_->SetObject(&flare);
  attenuationDialog_->SetObject(&flare);
  radiusDialog_->SetObject(&flare);
  main_.Rebind(ArraysOf(flare, FlareBlock::Globals));
  channels_.Rebind({&flare});
  const std::vector<FlareRollupPage>& pages = FlareRollupPages();
  for (int i = 0; i < std::ssize(pages); ++i) pages_[i].Rebind(ArraysOf(flare, pages[i].block));
}

void FlareEditor::BeginEdit(Object& object, Interface& core) {
  LensFlareObject* flare = AsFlare(object);
  // A network server shows no panel, so nothing is opened there; EndEdit has the same test.
  if (!flare || core.IsNetServer()) return;
  core_ = &core;
  edited_ = flare;
  UpdateRollups(*flare);
  // Needed even after UpdateRollups: pages left open by an EndEdit that kept the panel may still
  // be bound to the flare before.
  Rebind(*flare);
  if (!menu_) {
    menu_ = std::make_unique<PropertiesMenu>(
        flare, [this](LensFlareObject* shown, desktop::WindowHandle parent) {
          OpenProperties(shown, parent);
        });
    core.GetRightClickMenuManager().Register(menu_.get());
  } else {
    // The menu and the window follow the flare that is being edited.
    menu_->SetObject(flare);
  }
  properties_.SetObject(flare);
  Services().SetPreviewObject(flare);
}

void FlareEditor::CloseAll() {
  main_.Close();
  channels_.Close();
  for (norvik::Rollup& page : pages_) page.Close();
}

void FlareEditor::EndEdit(Object& object, Interface& core, bool removeUI) {
  if (!AsFlare(object) || core.IsNetServer()) return;
  // Cleared even if the panel stays. Until the next BeginEdit, SettingChanged and RefreshControls
  // then leave the pages alone, although the edited flare is still remembered.
  core_ = nullptr;
  if (!removeUI) return;
  CloseAll();
  mainDialog_->SetObject(nullptr);
  attenuationDialog_->SetObject(nullptr);
  radiusDialog_->SetObject(nullptr);
  if (menu_) {
    // Must come before the reset, or the manager would hold a pointer to a destroyed menu.
    core.GetRightClickMenuManager().Unregister(menu_.get());
    menu_.reset();
  }
  edited_ = nullptr;
  properties_.SetObject(nullptr);
  Services().SetPreviewObject(nullptr);
}

void FlareEditor::SettingChanged(Object& object, int id) {
  LensFlareObject* flare = AsFlare(object);
  if (!flare) return;
  // A setting may have changed the rollup mask, so pages may have to open or close. Changes to a
  // flare that is not being edited do not affect the panel.
  if (flare == Edited() && core_) UpdateRollups(*flare);
  // The other maps of the flare show the setting too.
  if (norvik::ParamMapManager* manager = norvik::GetParamMapManager()) {
    manager->notifyRemap(static_cast<const IParamArray*>(flare), norvik::Pid(id));
  }
}

void FlareEditor::RefreshControls(Object& object) {
  LensFlareObject* flare = AsFlare(object);
  if (!flare) return;
  if (flare == Edited() && core_) {
    // Pages are opened or closed first, then bound, and only then refreshed, so that the values
    // shown are those of this flare.
    UpdateRollups(*flare);
    Rebind(*flare);
    main_.Refresh();
    channels_.Refresh();
    for (norvik::Rollup& page : pages_) page.Refresh();
  }
  // Checked apart from the edited flare, because OpenProperties can put the window on a different
  // one.
  if (properties_.Object() == flare) properties_.Refresh();
}

bool FlareEditor::IsPreviewOpen() const { return Services().IsPreviewOpen(); }

void FlareEditor::ShowPreview(Object& object, bool open) {
  if (LensFlareObject* flare = AsFlare(object)) Services().ShowPreview(*flare, open);
}

void FlareEditor::OpenProperties(LensFlareObject* flare, desktop::WindowHandle parent) {
  // The flare is set first, so that the window opens with its object in place.
  properties_.SetObject(flare);
  properties_.Open(parent);
}

void RegisterFlareEditor() {
  // All four classes get this same editor, so they share its pages, its menu and its single edited
  // flare.
  const auto editor = std::make_shared<FlareEditor>();
  for (const ClassInfo* info :
       {&kLensflareClass, &kHighLightClass, &kAutoFlareClass, &kAutoHighLightClass}) {
    RegisterEditor(info->id, editor);
  }
}

}  // namespace glintfx

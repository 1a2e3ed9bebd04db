/*
 * Evaluates a light and its placement in Update, from which UpdateViewDepParams derives the
 * camera-space matrices and position, so Update must come first.
 */
#include "host/sdk/light.h"
#include "host/sdk/node.h"

namespace host {

bool ObjLightDesc::Update(TimeValue t, const RendContext&, bool /*shadows*/) {
  // Without a node nothing is evaluated, and that still counts as success.
  if (!inode) return true;
  if (auto* light = dynamic_cast<LightObject*>(inode->EvalWorldState(t).obj)) {
    Interval valid = kForever;
    light->EvalLightState(t, valid, ls);
  }
  affectDiffuse = ls.affectDiffuse;
  affectSpecular = ls.affectSpecular;
  lightToWorld = inode->GetObjTMAfterWSM(t);
  worldToLight = Inverse(lightToWorld);
  return true;
}

bool ObjLightDesc::UpdateViewDepParams(const Matrix3& worldToCam) {
  lightToCam = lightToWorld * worldToCam;
  camToLight = Inverse(lightToCam);
  lightPos = lightToCam.GetTrans();
  return true;
}

}  // namespace host

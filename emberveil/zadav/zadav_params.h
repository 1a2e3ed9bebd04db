// The parameters of the Z-Adav particle system.
#pragma once

#include "emberveil/namespace.h"
#include "norvik/params/parameter_desc.h"

namespace emberveil {

// The numbers are written out and leave gaps, so adding or moving a member does not shift the
// others. The rows further down refer to them by name, in an order of their own.
enum class ZAdavParam {
  Globals = 1,
  ViewportCount = 50,
  RenderCount = 51,
  Size = 52,
  Speed = 53,
  SpeedVar = 54,
  DisplayType = 55,
  LifeTime = 57,
  EmitterWidth = 58,
  EmitterHeight = 59,
  HideEmitter = 60,
  ConstantRate = 62,
  RenderType = 63,
  StartBalance = 64,
  CenterDrift = 65,
  RotationSpeed = 66,
  Friction = 67,
  ParticleFriction = 68,
  DirDrift = 69,
  RotationSpeedVar = 70,
  Radial = 71,
  LifeVar = 72,
  CenterDriftVar = 73,
  DirDriftVar = 74,
  RotationLifeVar = 75,
  EmitAngle = 76,
  EmitAngleVar = 77,
  StartBalanceVar = 78,
  ViewportRate = 79,
  RenderRate = 80,
  AttackTime = 81,
  SustainTime = 82,
  Fire = 83,
};

// The block stores these as plain integers that are cast straight back, so the order matters:
// Flakes is 0, Dots 1, Ticks 2. A fourth member, here or in ZAdavRenderType, also needs a wider
// kChoice.
enum class ZAdavDisplayType { Flakes, Dots, Ticks };
enum class ZAdavRenderType { SixPoint, Triangle, Facing };

// Goes into the block's row, the block that a new system creates and the post-load callback, so
// that all three agree.
inline constexpr int kZAdavBlockVersion = 2;

namespace zadav_rows {

using enum ZAdavParam;
using norvik::BoolRow, norvik::FloatRow, norvik::IntRow, norvik::kNoLimit;

// A kPercent value is multiplied by 0.01 when a birth reads it, while a kUnit value is used as it
// stands. With Speed 5 and Speed Var. 25, the share is 0.25 and births start at speeds from 5 * (1
// - 0.25) = 3.75 to 5. kRate stops just above 0, and kChoice spans the three members of either
// enum.
inline constexpr norvik::ParameterLimits kAny{-kNoLimit, kNoLimit}, kPositive{0, kNoLimit},
    kUnit{0, 1}, kPercent{0, 100}, kCount{1, 32767}, kRate{0.001f, kNoLimit}, kChoice{0, 2};

// Times are in seconds, counts in particles a life span, rates in particles a second.
inline constexpr norvik::ParameterDesc kGlobals[] = {
    BoolRow(Fire, "Fire"),
    FloatRow(AttackTime, "Attack Time", kPositive),
    FloatRow(SustainTime, "Sustain Time", kPositive),
    IntRow(ViewportCount, "ViewPort Count", kCount, 100),
    IntRow(RenderCount, "Render Count", kCount, 100),
    FloatRow(ViewportRate, "ViewPort Rate", kRate, 100),
    FloatRow(RenderRate, "Render Rate", kRate, 100),
    BoolRow(ConstantRate, "Constant Rate", true),
    FloatRow(LifeTime, "Life Time", kPositive, 10).Fixed(),
    FloatRow(LifeVar, "Life Variation", kPercent),
    FloatRow(Size, "Size", kPositive),
    FloatRow(Speed, "Speed", kAny, 5),
    FloatRow(SpeedVar, "Speed Var.", kPercent),
    FloatRow(EmitAngle, "Emit Angle", kAny),
    FloatRow(EmitAngleVar, "Emit Angle Var.", kPercent),
    FloatRow(StartBalance, "Start Balance", kUnit, 0.09f),
    FloatRow(StartBalanceVar, "Start Balance Var.", kPercent),
    FloatRow(CenterDrift, "Center Drift", kAny, 0.35f),
    FloatRow(CenterDriftVar, "Center Drift Var.", kPercent),
    FloatRow(DirDrift, "Dir. Drift", kAny, 0.5f),
    FloatRow(DirDriftVar, "Dir. Drift Var.", kPercent),
    FloatRow(RotationSpeed, "Rotation Speed", kAny, 3.5f),
    FloatRow(RotationSpeedVar, "Rotation Speed Var.", kPercent),
    FloatRow(RotationLifeVar, "Rotation Life Var.", kPositive, 1),
    FloatRow(Friction, "Friction", kUnit, 0.15f),
    FloatRow(ParticleFriction, "Particle Friction", kAny, 3),
    IntRow(DisplayType, "", kChoice, static_cast<int>(ZAdavDisplayType::Dots)).Fixed(),
    FloatRow(EmitterWidth, "Emitter Width", kPositive, 10),
    FloatRow(EmitterHeight, "Emitter Height", kPositive, 10),
    BoolRow(HideEmitter, "").Fixed(),
    BoolRow(Radial, "", true).Fixed(),
    IntRow(RenderType, "", kChoice, static_cast<int>(ZAdavRenderType::SixPoint)).Fixed(),
};

}  // namespace zadav_rows

// Creating a block, restoring its defaults, converting a loaded one and checking its layout all
// work from this one table, so a row changed in kGlobals reaches all four.
inline constexpr norvik::ParameterDesc kZAdavRows[] = {
    norvik::BlockRow(ZAdavParam::Globals, "Globals", zadav_rows::kGlobals, kZAdavBlockVersion)};

}  // namespace emberveil

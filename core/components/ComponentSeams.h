#pragma once
// The seams of the generic components: the hosts the application object implements and registers
// (CurrentModelHost(), CurrentDataFolders(), core/components/ModelHost.h) and the test of
// whether a controller is enabled. Tests set them inside a ScopedProgramContext.
class BaseController;
class DataFolders;
class ModelHost;

struct ComponentSeamFields {
  ModelHost* modelHost = nullptr;
  DataFolders* folders = nullptr;
  // Whether a controller is enabled (the citizen-number check skips disabled fields); null: yes.
  bool (*controllerEnabled)(const BaseController* controller) = nullptr;
};

ComponentSeamFields& ComponentSeams();

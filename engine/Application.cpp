/*
 * Keeps a process-wide pointer to the application constructed last; a destructor clears it only if
 * it still points there.
 */
#include "engine/Application.h"

namespace engine {
namespace {

Application* currentApplication = nullptr;

} // namespace

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    if (currentApplication == this)
        currentApplication = nullptr;
}

Application* Application::current() {
    return currentApplication;
}

} // namespace engine

#include "App/Bootstrap/Bootstrap.h"
#include "Engine/Application.h"

int main() {
    return Saltwake::Engine::Application::Main({}, [] { Saltwake::Bootstrap::Launch(); });
}

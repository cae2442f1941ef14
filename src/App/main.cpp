/*
 * Asks for large heap pages before the engine starts, then launches the game inside it.
 */
#include "App/Bootstrap/Bootstrap.h"
#include "Engine/Application.h"
#include "Engine/Platform/HeapPages.h"

int main(int, char** argv) {
    Saltwake::Engine::HeapPages::StartWithLargePages(argv);
    return Saltwake::Engine::Application::Main({}, [] { Saltwake::Bootstrap::Launch(); });
}

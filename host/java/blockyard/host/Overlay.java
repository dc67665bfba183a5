package blockyard.host;

import java.util.function.Consumer;

/**
 * Shows toasts and cards in the game's own window. It is its own toast view: the first lambda or method reference of a
 * run sets up the VM's machinery for them, which would hold up the first frame by some milliseconds.
 */
public final class Overlay implements CardView, Consumer<String> {
    private static final Overlay INSTANCE = new Overlay();

    /** Numbers the cards, so that a click on one that is just being replaced does not close its successor. */
    private int cardId;
    private Runnable onClose;

    private Overlay() {}

    public static void install() {
        Platform.setToastView(INSTANCE);
        Platform.setCardView(INSTANCE);
    }

    @Override
    public void accept(String text) {
        nativeShowToast(text);
    }

    @Override
    public synchronized void show(String title, String text, Runnable onClose) {
        this.onClose = onClose;
        nativeShowCard(++cardId, title, text);
    }

    @Override
    public synchronized void hide() {
        ++cardId;
        nativeHideCard();
    }

    private synchronized void closed(int id) {
        if (id == cardId) {
            onClose.run();
        }
    }

    /** The library calls this on the engine thread. */
    private static void onCardClosed(int id) {
        INSTANCE.closed(id);
    }

    private static native void nativeShowToast(String text);

    private static native void nativeShowCard(int id, String title, String text);

    private static native void nativeHideCard();
}

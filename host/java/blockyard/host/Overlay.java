package blockyard.host;

import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.atomic.AtomicInteger;

/** Shows toasts and cards in the game's own window. */
public final class Overlay {
    private static final Map<Integer, Card> CARDS = new ConcurrentHashMap<>();
    private static final AtomicInteger LAST_ID = new AtomicInteger();

    private Overlay() {}

    public static void install() {
        Platform.setToastView(Overlay::nativeShowToast);
        Card.setView(Overlay::show);
    }

    private static void show(Card card) {
        int id = LAST_ID.incrementAndGet();
        CARDS.put(id, card);
        nativeShowCard(id, card.title, card.text, card.button, card.seconds);
    }

    /** The library calls this on the engine thread, once for each card. */
    private static void onCardClosed(int id, boolean ranOut) {
        CARDS.remove(id).close(ranOut);
    }

    private static native void nativeShowToast(String text);

    private static native void nativeShowCard(int id, String title, String text, String button, float seconds);
}
